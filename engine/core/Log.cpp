/*
 * Sends messages to the console and to registered sinks, and supplies a sink that records them for
 * later questions. Settings and the sink list share one mutex; Write copies what it needs under
 * that lock and does its output after letting go, so a sink may itself log or change the sink list
 * without deadlock. ScopedLogCapture ties the parts together by adding a recording sink and
 * silencing the console while it lives.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    // Guards all the fields below; hold it for reads as well as writes.
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool console = true;
    int consoleDepth = 0;  // nested ScopedLogCapture silence the console
    LogLevel minimumConsole = LogLevel::Info;
};

LogState& State() { return World::Current().GetState<LogState>(); }

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool console;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // The copied pointers keep the sinks alive through the calls below, even if one is removed
        // meanwhile; such a sink may still get this message.
        sinks = s.sinks;
        console = s.console && s.consoleDepth == 0 && level >= s.minimumConsole;
    }
    if (console) {
        FILE* out = level == LogLevel::Info ? stdout : stderr;
        // The view need not end in a null character, so its length is passed as the precision.
        std::fprintf(out, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
        std::fflush(out);
    }
    // The minimum level and the silencing apply to the console only; sinks get messages of every
    // level.
    for (auto& sink : sinks) sink->Write(level, message);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Drops every entry for this sink, so one that was added twice needs a single removal. An
    // unknown sink changes nothing.
    s.sinks.erase(std::remove(s.sinks.begin(), s.sinks.end(), sink), s.sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

void Log::SetMinimumConsoleLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimumConsole = level;
}

void CapturingLogSink::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(message)});
}

std::vector<LogEntry> CapturingLogSink::Entries() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, which stays steady while other threads go on logging.
    return entries_;
}

std::vector<std::string> CapturingLogSink::Messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        // The search is case-sensitive, and an empty fragment matches any message of the level.
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

size_t CapturingLogSink::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CapturingLogSink>()) {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // A count rather than a flag, so with nested captures the console stays silent until the
        // outermost one ends.
        ++s.consoleDepth;
    }
    Log::AddSink(sink_);
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::RemoveSink(sink_);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The world may have been reset under the capture.
    if (s.consoleDepth > 0) --s.consoleDepth;
}

}  // namespace engine
