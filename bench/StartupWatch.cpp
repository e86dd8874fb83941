// Times the program's start as a user sees it: from the moment it is
// launched to the moment its main window stands painted on the X server's
// screen, watched from outside the process (dynamic loading and everything
// before main counted). Run it on an X server of its own (Xvfb), with no
// window manager; not a test, nothing is checked.
//
//   startup_watch program [runs]
//
// A first start, left to settle, gives the painted window's picture; each
// timed start then runs in a fresh folder (the program makes its settings
// file there) with a lock folder of its own, and ends when the screen shows
// that picture. The screen is read over and over while the program starts:
// the times are good to the few milliseconds one reading takes.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTargetSeconds = 0.2;

QImage Grab()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels where the settled picture differs from the empty screen: the
// main window's.
std::vector<int> Changed(const QImage& empty, const QImage& settled)
{
    std::vector<int> at;
    const auto* a = reinterpret_cast<const QRgb*>(empty.constBits());
    const auto* b = reinterpret_cast<const QRgb*>(settled.constBits());
    const int n = static_cast<int>(settled.sizeInBytes() / 4);
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i])
            at.push_back(i);
    return at;
}

// Painted: nearly every pixel of the window as in the settled picture (a
// caret or a clock may differ).
bool Shows(const QImage& screen, const QImage& settled, const std::vector<int>& window)
{
    const auto* s = reinterpret_cast<const QRgb*>(screen.constBits());
    const auto* r = reinterpret_cast<const QRgb*>(settled.constBits());
    std::size_t same = 0;
    for (int i : window)
        same += s[i] == r[i];
    return same * 1000 >= window.size() * 995;
}

struct Started {
    pid_t pid = -1;
    std::string folder;
};

Started Launch(const char* program)
{
    char folder[] = "/tmp/veltrix-start-XXXXXX";
    if (!mkdtemp(folder))
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder) != 0)
            _exit(126);
        // A lock folder of its own: a copy of the program started elsewhere
        // on this machine must not make this one refuse to start.
        setenv("XDG_RUNTIME_DIR", folder, 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return {pid, folder};
}

void End(const Started& s)
{
    if (s.pid > 0) {
        kill(s.pid, SIGKILL);
        waitpid(s.pid, nullptr, 0);
    }
    if (!s.folder.empty())
        std::system(("rm -rf '" + s.folder + "'").c_str());
}

void WaitFor(const QImage& picture, double seconds)
{
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until && Grab() != picture)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// The screen once the program showed something and nothing has changed on
// it for a second since (at most 30 s). A first start on a cold or busy
// machine can take longer than that second before it shows anything.
QImage Settled(const QImage& empty)
{
    QImage last = empty;
    auto still = Clock::now();
    const auto until = still + std::chrono::seconds(30);
    while (Clock::now() < until && (last == empty || Clock::now() - still < std::chrono::seconds(1))) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QImage now = Grab();
        if (now != last) {
            last = now;
            still = Clock::now();
        }
    }
    return last;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_watch program [runs]\n");
        return 2;
    }
    const char* program = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    int one = 1;
    QGuiApplication qt(one, argv);

    const QImage empty = Grab();
    Started first = Launch(program);
    const QImage settled = Settled(empty);
    End(first);
    const std::vector<int> window = Changed(empty, settled);
    if (window.empty()) {
        std::fprintf(stderr, "startup_watch: the program showed nothing\n");
        return 1;
    }
    WaitFor(empty, 5);

    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const auto start = Clock::now();
        const Started s = Launch(program);
        double seconds = -1;
        while (Clock::now() - start < std::chrono::seconds(10)) {
            const auto asked = Clock::now();
            if (Shows(Grab(), settled, window)) {
                seconds = std::chrono::duration<double>(asked - start).count();
                break;
            }
        }
        End(s);
        WaitFor(empty, 5);
        if (seconds < 0) {
            std::fprintf(stderr, "startup_watch: start %d never showed the painted window\n", r + 1);
            return 1;
        }
        times.push_back(seconds);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("start to painted main window, watched on the X server (%d starts):", runs);
    for (double t : times)
        std::printf(" %.3f", t);
    std::printf(" s; median %.3f s, worst %.3f s (target %.1f s)%s\n", sorted[sorted.size() / 2], sorted.back(),
                kTargetSeconds, sorted[sorted.size() / 2] > kTargetSeconds ? "  OVER" : "");
    return 0;
}
