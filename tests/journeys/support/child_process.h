#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// A program with pipes to its standard input and from its standard output.
class ChildProcess {
public:
    enum class Errors { Inherited, WithOutput };

    /// The first argument is the name of a program that lies beside this one.
    explicit ChildProcess(std::vector<std::string> arguments, Errors errors = Errors::Inherited);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(const std::string& line);
    /// Nothing once the program has closed its output.
    std::optional<std::string> ReadLine();
    void SendSignal(int number) const;
    /// Ends its input and waits for it. The result is its exit code, or -1 when a signal ended it.
    int Finish();

private:
    pid_t _process = 0;
    int _exitCode = 0;
    std::FILE* _input = nullptr;
    std::FILE* _output = nullptr;
};
