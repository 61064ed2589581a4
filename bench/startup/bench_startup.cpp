// SPDX-License-Identifier: MIT
// Start-up of the whole program against two references: a bare Qt main
// window with the same menu bar, and a plain Qt twin of the window (the same
// controls as the Qt widgets they are built on, none of the program's code).
// Each is started as a process that exits right after its first paint (a
// preloaded library ends its event loop), the three taken in turns, and the
// medians of the wall time and of the peak resident memory compared. All are
// built with the same flags. The processor time (user and system, all
// threads) is shown beside the wall time: it varies less when other work
// shares the machine. The twin tells what Qt itself takes to show the
// window's controls, and so how much of the difference to the bare window
// is the program's own.
//   bench_startup [runs]     (default 51 of each)
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Program
{
    const char *name;
    std::string path;
    std::string argument;   // none when empty
};

struct Run
{
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    double peakKiB = 0;
};

struct Runs
{
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;
    std::vector<double> peakKiB;
};

double Milliseconds(const timeval &time)
{
    return double(time.tv_sec) * 1000 + double(time.tv_usec) / 1000;
}

// Starts `program` and waits for it; false when it did not exit with 0.
bool Start(const Program &program, Run &run)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The platform's chatter would be timed and would hide the figures.
        if (std::FILE *quiet = std::freopen("/dev/null", "w", stderr); !quiet)
            _exit(126);
        const char *path = program.path.c_str();
        if (program.argument.empty())
            execl(path, path, static_cast<char *>(nullptr));
        else
            execl(path, path, program.argument.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    run.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.cpuMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    run.peakKiB = double(usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    // The twin's controls, as the program's window has them now.
    Run described;
    if (!Start({"design", TWIN_DESIGN_PROGRAM, TWIN_DESIGN_FILE}, described)) {
        std::fprintf(stderr, "bench_startup: %s could not describe the window\n",
                     TWIN_DESIGN_PROGRAM);
        return 1;
    }

    setenv("LD_PRELOAD", QUIT_LIBRARY, 1);
    const std::array<Program, 3> programs{{{"bare window", BARE_PROGRAM, {}},
                                           {"Qt twin", TWIN_PROGRAM, TWIN_DESIGN_FILE},
                                           {"svpass", SVPASS_PROGRAM, {}}}};
    std::array<Runs, 3> measured;
    // One of each first, so that all find the libraries and fonts cached.
    for (const Program &program : programs) {
        Run run;
        if (!Start(program, run)) {
            std::fprintf(stderr, "bench_startup: %s did not start and exit\n",
                         program.path.c_str());
            return 1;
        }
    }
    for (int i = 0; i < runs; ++i) {
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            // Each round begins with another of the three.
            const std::size_t which = (turn + std::size_t(i)) % programs.size();
            Run run;
            if (!Start(programs[which], run)) {
                std::fprintf(stderr, "bench_startup: %s failed\n", programs[which].path.c_str());
                return 1;
            }
            measured[which].milliseconds.push_back(run.milliseconds);
            measured[which].cpuMilliseconds.push_back(run.cpuMilliseconds);
            measured[which].peakKiB.push_back(run.peakKiB);
        }
    }

    std::array<double, 3> wall{}, cpu{}, peak{};
    for (std::size_t p = 0; p < programs.size(); ++p) {
        wall[p] = Median(measured[p].milliseconds);
        cpu[p] = Median(measured[p].cpuMilliseconds);
        peak[p] = Median(measured[p].peakKiB);
    }
    std::printf("start to first paint and exit, medians of %d runs each (platform %s)\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("               wall        processor   peak memory   to the bare window\n");
    for (std::size_t p = 0; p < programs.size(); ++p)
        std::printf("  %-12s %7.1f ms  %7.1f ms  %8.0f KiB  %6.3f %6.3f %6.3f\n",
                    programs[p].name, wall[p], cpu[p], peak[p], wall[p] / wall[0],
                    cpu[p] / cpu[0], peak[p] / peak[0]);
    std::printf("  svpass to the bare window: %.3f wall, %.3f memory "
                "(target: at most 1.15 and 1.05)\n",
                wall[2] / wall[0], peak[2] / peak[0]);
    std::printf("  svpass to the Qt twin:     %.3f wall, %.3f memory\n", wall[2] / wall[1],
                peak[2] / peak[1]);
    return 0;
}
