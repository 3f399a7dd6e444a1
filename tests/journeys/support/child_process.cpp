/*
 * Starts a program from the test's own folder and talks to it in lines over two pipes. The parent
 * keeps one end of each pipe, and closing its writing end is how Finish asks the program to stop.
 * Output can still be read after Finish, until the destructor closes it.
 */
#include "journeys/support/child_process.h"

#include <csignal>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(std::vector<std::string> arguments, Errors errors) {
    // A child that has died must fail the test, not end it.
    std::signal(SIGPIPE, SIG_IGN);
    // A test at /build/tests that asks for "pulp" starts /build/pulp. The search path is not used.
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename(arguments.front());
    // Points into `arguments`, which must stay unchanged until the program has been started.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the parent's ends out of the child. If the child held the writing end of
    // its own input, it would never see that input end.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    if (errors == Errors::WithOutput) posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDERR_FILENO);
    const int error = posix_spawn(&_process, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    // While the parent kept this end open, ReadLine would wait for ever instead of meeting the
    // end.
    close(fromChild[1]);
    if (error != 0) throw std::runtime_error("Cannot start " + program);
    _input = fdopen(toChild[1], "w");
    _output = fdopen(fromChild[0], "r");
}

ChildProcess::~ChildProcess() {
    Finish();
    std::fclose(_output);
}

void ChildProcess::WriteLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), _input);
    // Unflushed, the line would stay in the buffer while both sides wait for each other.
    std::fflush(_input);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int byte; (byte = getc_unlocked(_output)) != '\n'; line += static_cast<char>(byte)) {
        // Text after the last newline is dropped: "abc" without one gives nothing.
        if (byte == EOF) return std::nullopt;
    }
    return line;
}

void ChildProcess::SendSignal(int number) const {
    if (_process > 0) kill(_process, number);
}

int ChildProcess::Finish() {
    // A null `_input` marks a program already waited for, so a second call, as from the
    // destructor, returns the stored code.
    if (!_input) return _exitCode;
    std::fclose(std::exchange(_input, nullptr));
    int status = 0;
    waitpid(_process, &status, 0);
    return _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
