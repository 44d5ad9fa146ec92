/*
 * Asks for a PNG of the screen on each primary press, once Start has made sure that the folder
 * exists. Start sets _ready last, so an empty or uncreatable folder leaves Update idle after a
 * single log line. The outcome comes back through a callback, which picks both the wording and the
 * log level.
 */
#include "game/battle/ScreenShot.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/ScreenCapture.h"
#include "engine/input/Input.h"

namespace {

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A four-digit year makes 15 characters, which with the terminator take 16 of the 32 bytes.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
    return text;
}

}  // namespace

void ScreenShot::Start() {
    if (screenshotFolder.empty()) {
        engine::Log::Warning("ScreenShot has no folder to save to; it stays off.");
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(screenshotFolder, error);
    if (error) {
        std::string message = "ScreenShot cannot create the folder ";
        message += screenshotFolder;
        message += ": ";
        message += error.message();
        engine::Log::Error(message);
        return;
    }
    _ready = true;
}

void ScreenShot::Update() {
    if (!_ready || !engine::Input::GetMouseButtonDown(0)) return;
    std::string name = "Screenshot_";
    name += TimeStamp ? TimeStamp() : LocalTimeStamp();
    name += ".png";
    // The callback keeps its own copy of path, so it does not depend on this call's locals.
    const std::string path = (std::filesystem::path(screenshotFolder) / name).string();
    // Reported once the picture is on disk, not when it is asked for.
    engine::ScreenCapture::RequestPng(path, [path](bool ok, const std::string& error) {
        std::string message = ok ? "Screenshot saved to: " : "Screenshot could not be saved to ";
        message += path;
        if (!ok) {
            message += ": ";
            message += error;
        }
        if (ok)
            engine::Log::Info(message);
        else
            engine::Log::Error(message);
    });
}
