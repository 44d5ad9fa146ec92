#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A program started without a shell, with its standard output (and error) readable through a pipe.
// Environment changes: a value sets the variable, nullopt removes it.
class ChildProcess {
  public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // argv[0] is a path, not looked up in PATH. Standard error joins the output unless
    // discardErrors sends it nowhere.
    bool Start(const std::vector<std::string>& argv,
               const std::map<std::string, std::optional<std::string>>& environment = {},
               bool discardErrors = false);
    // Reads the output until a line containing `fragment` arrives or the output ends.
    bool WaitForLine(const std::string& fragment);
    // Blocks until the program ends; its exit code, or 128 + signal when a signal ended it.
    int Wait();
    void Signal(int signal);
    // Everything read from the output so far.
    const std::string& Output() const { return output_; }
    // Reads the rest of the output until the program closes it.
    void ReadToEnd();
    pid_t Pid() const { return pid_; }

  private:
    bool ReadSome();
    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
    size_t scanned_ = 0;
    std::optional<int> status_;
};

}  // namespace testing_support
