#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Zelk::Service {

// A static event of the services: listeners are added with a token and removed by it. Raising
// calls a copy of the list, so a listener may remove itself while it runs.
template <typename... Args>
class ServiceEvent {
  public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        int token = ++lastToken_;
        listeners_.emplace_back(token, std::move(listener));
        return token;
    }
    void Remove(int token) {
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                        [token](const auto& entry) { return entry.first == token; }),
                         listeners_.end());
    }
    bool HasSubscribers() const { return !listeners_.empty(); }
    size_t Count() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& entry : copy)
            if (entry.second) entry.second(args...);
    }
    void Clear() { listeners_.clear(); }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastToken_ = 0;
};

}  // namespace Zelk::Service
