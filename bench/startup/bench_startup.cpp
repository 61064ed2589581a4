// Start-up of the whole program against a bare Qt main window with the same
// menu bar: each started as a process that exits right after its first paint
// (a preloaded library ends its event loop), the two taken in turns, and the
// medians of the wall time and of the peak resident memory compared. Both
// programs are built with the same flags. The processor time (user and
// system, all threads) is shown beside the wall time: it varies less when
// other work shares the machine.
//   bench_startup [runs]     (default 51 pairs)
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run
{
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    double peakKiB = 0;
};

double Milliseconds(const timeval &time)
{
    return double(time.tv_sec) * 1000 + double(time.tv_usec) / 1000;
}

// Starts `program` and waits for it; false when it did not exit with 0.
bool Start(const std::string &program, Run &run)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The platform's chatter would be timed and would hide the figures.
        if (std::FILE *quiet = std::freopen("/dev/null", "w", stderr); !quiet)
            _exit(126);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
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
    setenv("LD_PRELOAD", QUIT_LIBRARY, 1);
    const std::string programs[2] = {BARE_PROGRAM, SVPASS_PROGRAM};
    std::vector<double> times[2];
    std::vector<double> cpuTimes[2];
    std::vector<double> peaks[2];
    // One of each first, so that both find the libraries and fonts cached.
    for (const std::string &program : programs) {
        Run run;
        if (!Start(program, run)) {
            std::fprintf(stderr, "bench_startup: %s did not start and exit\n", program.c_str());
            return 1;
        }
    }
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            // Alternate which one goes first in a pair.
            const int program = (i % 2) ? 1 - which : which;
            Run run;
            if (!Start(programs[program], run)) {
                std::fprintf(stderr, "bench_startup: %s failed\n", programs[program].c_str());
                return 1;
            }
            times[program].push_back(run.milliseconds);
            cpuTimes[program].push_back(run.cpuMilliseconds);
            peaks[program].push_back(run.peakKiB);
        }
    }
    const double bareTime = Median(times[0]);
    const double ownTime = Median(times[1]);
    const double bareCpu = Median(cpuTimes[0]);
    const double ownCpu = Median(cpuTimes[1]);
    const double barePeak = Median(peaks[0]);
    const double ownPeak = Median(peaks[1]);
    std::printf("start to first paint and exit, medians of %d runs each (platform %s)\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("               wall        processor   peak memory\n");
    std::printf("  bare window: %7.1f ms  %7.1f ms  %8.0f KiB\n", bareTime, bareCpu, barePeak);
    std::printf("  svpass:      %7.1f ms  %7.1f ms  %8.0f KiB\n", ownTime, ownCpu, ownPeak);
    std::printf("  ratio:       %7.3f     %7.3f     %8.3f      (target: wall at most 1.15, "
                "memory 1.05)\n",
                ownTime / bareTime, ownCpu / bareCpu, ownPeak / barePeak);
    return 0;
}
