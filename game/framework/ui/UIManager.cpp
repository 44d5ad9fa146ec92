/*
 * Keeps the list of panels and a queue that shows popups one at a time. Awake puts this manager's
 * list and a new queue behind the static accessors, so lookups and pushes work on the manager that
 * awoke last. PushPopup shows a popup only if it is alone in the queue; the HidePanel event later
 * takes the front away and shows the next. The DestroyPanel event takes a panel off the list.
 */
#include "game/framework/ui/UIManager.h"

#include <algorithm>

#include "game/framework/observer/Listener.h"
#include "game/framework/observer/ObserverExtensions.h"

namespace com::zelk::ui::runtime {

using namespace engine;
using com::zelk::pattern::observer::Listener;
using com::zelk::pattern::observer::ObserverEvent;
using com::zelk::pattern::observer::ObserverExtensions;

// Starts as an empty list, so a lookup made before a manager's Awake finds nothing rather than a
// null pointer.
std::shared_ptr<UIManager::PanelList>& UIManager::PanelBases() {
    static std::shared_ptr<PanelList> registry = std::make_shared<PanelList>();
    return registry;
}

std::shared_ptr<std::deque<Ref<PanelBase>>>& UIManager::PushPopups() {
    static std::shared_ptr<std::deque<Ref<PanelBase>>> queue = std::make_shared<std::deque<Ref<PanelBase>>>();
    return queue;
}

void UIManager::Awake() {
    // The list is shared, not copied, so later calls of SetPanels, AddPanel and RemovePanel are
    // seen by the lookups.
    PanelBases() = _panels;
    PushPopups() = std::make_shared<std::deque<Ref<PanelBase>>>();
    ObserverExtensions::ListenEvent(*this, ObserverEvent::DestroyPanel,
                                    Listener::Of(this, &UIManager::RemovePanel));
    ObserverExtensions::ListenEvent(*this, ObserverEvent::ShowPanel,
                                    Listener::Of(this, &UIManager::OnShowPanel));
    ObserverExtensions::ListenEvent(*this, ObserverEvent::HidePanel,
                                    Listener::Of(this, &UIManager::OnHidePanel));
}

void UIManager::SetPanels(const std::vector<PanelBase*>& panels) {
    _panels->clear();
    for (PanelBase* p : panels) _panels->push_back(Ref<PanelBase>(p));
}

void UIManager::AddPanel(PanelBase* panel) { _panels->push_back(Ref<PanelBase>(panel)); }

PanelBase* UIManager::FindExact(const std::type_info& type) {
    // A copy: a lookup never trips over a list that changes under it.
    PanelList registry = *PanelBases();
    // typeid of the dereferenced pointer gives the panel's run-time type, which must equal the
    // wanted one: a class derived from it does not match.
    for (auto& ref : registry)
        if (PanelBase* p = ref.Get())
            if (typeid(*p) == type) return p;
    return nullptr;
}

void UIManager::HideAll() {
    PanelList registry = *PanelBases();
    for (auto& ref : registry)
        if (PanelBase* p = ref.Get()) p->HideImmediate();
}

void UIManager::PushPopup(PanelBase* panel) {
    if (!IsLive(panel)) return;
    auto& queue = *PushPopups();
    queue.push_back(Ref<PanelBase>(panel));
    Log::Info("Push " + panel->GetName() + " | Count: " + std::to_string(queue.size()));
    // Counted after the push: the first popup makes 1 and shows at once, a second makes 2 and
    // waits for OnHidePanel.
    if (queue.size() == 1) panel->Show();
}

void UIManager::RemovePanel(PanelBase* panel) {
    auto it = std::find_if(_panels->begin(), _panels->end(),
                           [&](const Ref<PanelBase>& r) { return r == Ref<PanelBase>(panel); });
    if (it != _panels->end()) _panels->erase(it);
}

void UIManager::OnShowPanel(PanelBase*) {}

void UIManager::OnHidePanel(PanelBase* panel) {
    if (!IsLive(panel) || !panel->IsShowQueue) return;
    auto queue = PushPopups();  // keep it even if a hide below brings in a new manager
    if (queue->empty()) return;
    // With A, a destroyed popup and C queued, the hide of A removes A here, the loop drops the
    // destroyed one, and C shows.
    queue->pop_front();
    // Popups destroyed while they waited are passed over.
    while (!queue->empty() && !queue->front()) queue->pop_front();
    if (!queue->empty()) queue->front()->Show();
}

std::vector<PanelBase*> UIManager::RegisteredPanels() {
    std::vector<PanelBase*> out;
    for (auto& ref : *PanelBases())
        if (PanelBase* p = ref.Get()) out.push_back(p);
    return out;
}

size_t UIManager::QueuedPopupCount() { return PushPopups()->size(); }

}  // namespace com::zelk::ui::runtime
