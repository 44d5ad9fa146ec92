/*
 * Lets a source ask the holders of its tokens to stop, through one atomic flag they share. Nothing
 * is interrupted: the holder has to poll the token, and a cancelled flag is not cleared again.
 */
#pragma once

#include <atomic>
#include <memory>

namespace engine {

// Tells a long-lived operation that its caller no longer wants it.
class CancellationToken {
public:
    // Has no flag, so it never reports cancellation.
    CancellationToken() = default;
    bool IsCancellationRequested() const { return flag_ && flag_->load(); }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
    // Shared ownership keeps the flag valid after the source is gone.
    std::shared_ptr<std::atomic<bool>> flag_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    void Cancel() { flag_->store(true); }
    bool IsCancellationRequested() const { return flag_->load(); }
    CancellationToken Token() const { return CancellationToken(flag_); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace engine
