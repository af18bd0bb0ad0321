#include "support/ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/core/Text.h"

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, int port, const std::vector<std::string>& around,
                             std::filesystem::path program) {
    if (program.empty()) program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("contrail-server");
    std::vector<std::string> command = around;
    command.insert(command.end(), {program, "--port", std::to_string(port), "--data", dataFolder});
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    close(output[1]);

    std::string line;
    for (char c; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    port_ = ParseInt(Split(line, ':').back()).value_or(0);
    if (port_) return;
    Stop(SIGKILL);
    throw std::runtime_error("the server did not start");
}

void ServerProcess::Stop(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
}
