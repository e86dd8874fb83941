/*
 * Finds the printers by running lpstat twice, with -e for the names and with -d for the default
 * line, and parses both outputs; a test may install its own query in its place. The chosen printer
 * lives in process-wide state that is reset whenever the query changes, and CurrentPrinter falls
 * back to the query's default until SetCurrentPrinter accepts a listed name.
 */
#include "platform/sys/Printers.h"

#include "platform/sys/IoRetry.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {
namespace {

struct PrinterState {
    std::function<TPrinterQuery()> query;
    std::optional<std::string> chosen;
};

PrinterState& printerState()
{
    static PrinterState s;
    return s;
}

// lpstat's messages in the C locale, whatever the user's language: the
// default line is read by its English form.
std::vector<std::string> ChildEnvironment()
{
    std::vector<std::string> env;
    // Copies the environment without any LC_ALL or LANGUAGE entry, then appends LC_ALL=C, so
    // exactly one locale override reaches the child.
    for (char** e = environ; e && *e; ++e) {
        const std::string v = *e;
        if (v.rfind("LC_ALL=", 0) != 0 && v.rfind("LANGUAGE=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("LC_ALL=C");
    return env;
}

// The standard output of lpstat with one option; empty when it cannot run
// or fails.
std::string Lpstat(const char* option)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes to the pipe's write end and its errors to /dev/null; the
    // read end is closed in the child.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char name[] = "lpstat";
    std::string opt = option;
    char* argv[] = {name, opt.data(), nullptr};
    std::vector<std::string> env = ChildEnvironment();
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "lpstat", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end before reading, otherwise read would never see end of file
    // after the child exits.
    close(fds[1]);
    std::string out;
    if (spawned == 0) {
        char buf[4096];
        for (;;) {
            const ssize_t n = RetryInterrupted([&] { return read(fds[0], buf, sizeof buf); });
            if (n <= 0)
                break;
            out.append(buf, std::size_t(n));
        }
        int status = 0;
        // Output from a child that did not exit normally with status 0 is discarded, so a failing
        // lpstat gives an empty result.
        if (RetryInterrupted([&] { return waitpid(pid, &status, 0); }) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            out.clear();
    }
    close(fds[0]);
    return out;
}

std::string WithoutLineEnd(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

TPrinterQuery SystemPrinters()
{
    return ParsePrinterListing(Lpstat("-e"), Lpstat("-d"));
}

} // namespace

TPrinterQuery ParsePrinterListing(const std::string& Names, const std::string& DefaultLine)
{
    TPrinterQuery q;
    std::istringstream names(Names);
    for (std::string line; std::getline(names, line);)
        if (line = WithoutLineEnd(line); !line.empty())
            q.Names.push_back(line);
    // Only the first line of the default listing counts: "system default destination: office\r\n"
    // gives "office", the text after the first ": ".
    const std::string d = WithoutLineEnd(DefaultLine.substr(0, DefaultLine.find('\n')));
    if (const auto colon = d.find(": "); colon != std::string::npos)
        q.Default = d.substr(colon + 2);
    return q;
}

TPrinterQuery QueryPrinters()
{
    auto& s = printerState();
    return s.query ? s.query() : SystemPrinters();
}

void SetPrinterQuery(std::function<TPrinterQuery()> Query)
{
    printerState().query = std::move(Query);
    // A new query may list other printers, so an earlier choice is dropped.
    printerState().chosen.reset();
}

std::string CurrentPrinter()
{
    auto& s = printerState();
    return s.chosen ? *s.chosen : QueryPrinters().Default;
}

bool SetCurrentPrinter(const std::string& Name)
{
    const auto names = QueryPrinters().Names;
    if (std::find(names.begin(), names.end(), Name) == names.end())
        return false;
    printerState().chosen = Name;
    return true;
}

} // namespace platform
