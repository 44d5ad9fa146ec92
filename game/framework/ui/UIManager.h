#pragma once

#include <deque>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/framework/ui/PanelBase.h"

namespace com::zelk::ui::runtime {

// The scene's list of panels, made the process-wide registry when the manager is created (the manager
// created last wins; a scene without one leaves the previous registry in place), and a queue of popups
// shown one after another. The registry holds weak handles: a destroyed panel leaves it when it
// announces its end, and any dead entry left behind is skipped by every lookup.
class UIManager : public engine::Component {
public:
    using PanelList = std::vector<engine::Ref<PanelBase>>;

    bool WantsFrameCallbacks() const override { return false; }
    void Awake() override;

    // Editor-set: the scene's panels, in registry order. Set before the manager wakes (the scene
    // builder's job); a later change shows in the registry too, as it is the same list.
    void SetPanels(const std::vector<PanelBase*>& panels);
    void AddPanel(PanelBase* panel);
    const PanelList& Panels() const { return *_panels; }

    // The first live registered panel whose type is exactly T (a subclass does not match), or none.
    template <typename T>
    static T* GetPanel();
    // HideImmediate on every live registered panel, in registry order.
    static void HideAll();
    // Queues the first live panel of exact type T and shows it when it is the only one queued.
    template <typename T>
    static void PushPopup();

    void RemovePanel(PanelBase* panel);
    void OnShowPanel(PanelBase* panel);
    void OnHidePanel(PanelBase* panel);

    // The registry and the queue as they stand (tests).
    static std::vector<PanelBase*> RegisteredPanels();
    static size_t QueuedPopupCount();

private:
    static PanelBase* FindExact(const std::type_info& type);
    static void PushPopup(PanelBase* panel);
    static std::shared_ptr<PanelList>& PanelBases();
    static std::shared_ptr<std::deque<engine::Ref<PanelBase>>>& PushPopups();

    std::shared_ptr<PanelList> _panels = std::make_shared<PanelList>();
};

template <typename T>
T* UIManager::GetPanel() {
    return static_cast<T*>(FindExact(typeid(T)));
}

template <typename T>
void UIManager::PushPopup() {
    PushPopup(FindExact(typeid(T)));
}

}  // namespace com::zelk::ui::runtime
