/*
 * Keeps application-wide facts, URL opening and the quit and pause listeners in state fetched from
 * the current world on each call. The quit request is the exception: it is one flag for the whole
 * process and stays set until ClearQuitRequest. Quit only raises that flag; the listeners run when
 * NotifyQuit is called.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"

extern char** environ;

namespace engine {
namespace {
constexpr const char* kDefaultUrlOpener = "xdg-open";
struct AppState {
    std::string identifier = "com.studio.mergebattle";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::function<NetworkReachability()> reachabilitySource;
    std::string lastUrl;
    bool launchExternal = false;
    std::string urlOpener = kDefaultUrlOpener;
    int targetFrameRate = -1;
    // Shared by both listener maps, so a token is in at most one of them and RemoveListener can
    // erase it from both without asking which kind it was.
    int nextToken = 1;
    std::map<int, std::function<void()>> quitListeners;
    std::map<int, std::function<void(bool)>> pauseListeners;
};
// Set from signal handlers too: a lock-free atomic is safe there.
std::atomic<bool> quitRequested{false};

AppState& State() { return World::Current().GetState<AppState>(); }
bool AllowedScheme(const std::string& url) {
    for (const char* prefix : {"https://", "http://", "market://"})
        if (url.rfind(prefix, 0) == 0) return true;
    return false;
}
}  // namespace

const std::string& Application::Identifier() { return State().identifier; }
void Application::SetIdentifier(std::string id) { State().identifier = std::move(id); }
NetworkReachability Application::InternetReachability() {
    const auto& source = State().reachabilitySource;
    return source ? source() : State().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    State().reachability = r;
    State().reachabilitySource = nullptr;
}
void Application::SetReachabilitySource(std::function<NetworkReachability()> source) {
    State().reachabilitySource = std::move(source);
}

// A refused URL leaves LastOpenedURL unchanged; an accepted one is recorded even if the opener
// then fails to start. With launching off, recording it counts as success.
bool Application::OpenURL(const std::string& url) {
    if (!AllowedScheme(url) || url.find_first_of("\r\n") != std::string::npos) {
        Log::Warning("OpenURL refused a URL with an unsupported scheme.");
        return false;
    }
    State().lastUrl = url;
    Log::Info("Open URL: " + url);
    if (!State().launchExternal) return true;
    // argv, not a shell: the URL cannot become a command.
    std::string opener = State().urlOpener;
    // The argument list needs writable pointers and a closing null, hence the local copy of the
    // opener's name.
    char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Zero means the opener process was started, not that it managed to show the URL.
    if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("No URL opener is available on this machine.");
        return false;
    }
    // The opener may run as long as the browser it starts; a thread of its own waits for it, so it
    // never stays behind as a zombie and the frame never waits.
    try {
        // The pid is captured by value because the detached thread outlives this call.
        std::thread([pid] {
            // A signal can interrupt the wait with EINTR, which is tried again; any other result
            // ends the thread.
            while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error& e) {
        // Only the waiting thread failed to start. The opener is already running, so the call
        // still reports success.
        Log::Warning(std::string("The URL opener cannot be waited for: ") + e.what());
    }
    return true;
}

void Application::SetUrlOpener(std::string program) {
    State().urlOpener = program.empty() ? std::string(kDefaultUrlOpener) : std::move(program);
}

const std::string& Application::LastOpenedURL() { return State().lastUrl; }
void Application::SetLaunchExternal(bool launch) { State().launchExternal = launch; }

bool Application::IsEditor() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
void Application::Quit() { quitRequested.store(true); }
bool Application::QuitRequested() { return quitRequested.load(); }
void Application::ClearQuitRequest() { quitRequested.store(false); }

int Application::AddQuitListener(std::function<void()> listener) {
    int t = State().nextToken++;
    State().quitListeners[t] = std::move(listener);
    return t;
}
int Application::AddPauseListener(std::function<void(bool)> listener) {
    int t = State().nextToken++;
    State().pauseListeners[t] = std::move(listener);
    return t;
}
void Application::RemoveListener(int token) {
    State().quitListeners.erase(token);
    State().pauseListeners.erase(token);
}
void Application::NotifyQuit() {
    // Iterates over a copy, so a listener may add or remove listeners while it runs. One removed
    // meanwhile is still called this time, one added waits for the next notification. The order is
    // that of the tokens, which is the order of registration.
    auto copy = State().quitListeners;
    for (auto& [t, l] : copy) l();
}
void Application::NotifyPause(bool paused) {
    auto copy = State().pauseListeners;
    for (auto& [t, l] : copy) l(paused);
}

}  // namespace engine
