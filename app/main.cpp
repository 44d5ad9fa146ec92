/*
 * Turns the command line into an exit code: a parse error goes to stderr with the usage text and
 * wins over a help request, and otherwise the game runs.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "merge-battle: %s\n\n%s", parsed.error.c_str(), app::UsageText().c_str());
        return app::kExitUsage;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return app::kExitOk;
    }
    return app::RunGame(parsed.options);
}
