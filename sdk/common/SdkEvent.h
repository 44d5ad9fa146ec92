#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

// An event of a stand-in SDK. A subscription is removed by the token that adding it returned. A
// listener removed while the event is being raised (its owner destroyed by an earlier listener)
// is not called any more.
template <typename... Args>
class SdkEvent {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        std::lock_guard lock(mutex_);
        const int token = ++lastToken_;
        listeners_.emplace_back(token, std::make_shared<Listener>(std::move(listener)));
        return token;
    }
    void Remove(int token) {
        std::lock_guard lock(mutex_);
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                        [token](const auto& entry) { return entry.first == token; }),
                         listeners_.end());
    }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return listeners_.size();
    }
    void Invoke(Args... args) const {
        std::vector<std::pair<int, std::shared_ptr<Listener>>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = listeners_;
        }
        for (auto& [token, listener] : snapshot)
            if (IsSubscribed(token) && *listener) (*listener)(args...);
    }

private:
    bool IsSubscribed(int token) const {
        std::lock_guard lock(mutex_);
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [token](const auto& entry) { return entry.first == token; });
    }

    mutable std::mutex mutex_;
    std::vector<std::pair<int, std::shared_ptr<Listener>>> listeners_;
    int lastToken_ = 0;
};

}  // namespace sdk
