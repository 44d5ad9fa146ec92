#pragma once

#include <functional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// Facts about the running application and its quit, pause and resume events.
class Application {
public:
    static const std::string& Identifier();
    static void SetIdentifier(std::string id);

    // The installed source's answer when there is one, else the value set (local network in a new world).
    static NetworkReachability InternetReachability();
    // A fixed answer; it removes the installed source.
    static void SetInternetReachability(NetworkReachability reachability);
    // What the front end installs to tell the device's real reachability (empty removes it).
    static void SetReachabilitySource(std::function<NetworkReachability()> source);

    // Hands the URL to the desktop's opener as a single argument (never through a shell). Only
    // http(s) and market: URLs are accepted. Returns whether it was handed on.
    static bool OpenURL(const std::string& url);
    static const std::string& LastOpenedURL();
    // Off in tests and headless runs: the URL is only recorded.
    static void SetLaunchExternal(bool launch);
    // The program that opens URLs, found on the PATH; "xdg-open" unless set (empty restores it).
    static void SetUrlOpener(std::string program);

    // True in debug builds, where development aids are on.
    static bool IsEditor();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();

    static int AddQuitListener(std::function<void()> listener);
    static int AddPauseListener(std::function<void(bool)> listener);
    static void RemoveListener(int token);

    // Called by the world when it sends the events.
    static void NotifyQuit();
    static void NotifyPause(bool paused);
};

}  // namespace engine
