/*
 * Splits a number of runs into chunks, plays each chunk in a process of its own and gathers the
 * runs the processes print. RunsPerChunk gives the chunk size and PlanChunks the plans;
 * ChunkRunner::Run hands each plan to Start, which forks the game with its stdout on a pipe. Run
 * then polls the open pipes and parses their text line by line. Chunks may finish in any order,
 * and the runs are put back into chunk order at the end.
 */
#include "sim/ChunkRunner.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace PondlightSim {

std::vector<ChunkPlan> PlanChunks(int runs, std::uint64_t seed, int perChunk)
{
    std::vector<ChunkPlan> plans;
    if (runs <= 0)
        return plans;
    // Rounds up, and the runs are then spread evenly: 52 runs at 25 per chunk give (52 + 24) / 25
    // = 3 chunks, of 18, 17 and 17 runs.
    const int chunks = (runs + perChunk - 1) / std::max(1, perChunk);
    for (int chunk = 0; chunk < chunks; ++chunk) {
        ChunkPlan plan;
        plan.chunk = chunk;
        plan.seed = seed + static_cast<std::uint64_t>(chunk);
        plan.runs = runs / chunks + (chunk < runs % chunks ? 1 : 0);
        plans.push_back(plan);
    }
    return plans;
}

int RunsPerChunk(int runs)
{
    // Rounds up within 1 to 25: 1000 runs give 1095 / 96 = 11 per chunk, which PlanChunks turns
    // into 91 chunks. Above 2400 runs the cap holds and the chunks grow past 96.
    return std::clamp((runs + kBalancedChunks - 1) / kBalancedChunks, 1, 25);
}

// At least one job: with none, the filling loop in Run would start no process.
ChunkRunner::ChunkRunner(std::string executable, double skill, int jobs)
    : m_executable(std::move(executable)), m_skill(skill), m_jobs(std::max(1, jobs))
{}

namespace {

// A started process and what it has sent so far. Destroying a Child closes and reaps nothing; Run
// does both by hand once the pipe ends.
struct Child {
    ChunkPlan plan;
    pid_t pid = -1;
    int out = -1;
    std::string pending;
    std::vector<SimRun> runs;
};

/// Starts the game for one chunk with its stdout on a pipe; false if it could not be started.
bool Start(const std::string& executable, double skill, Child& child)
{
    int pipeEnds[2];
    // Close-on-exec keeps these descriptors out of the started games; the copy that dup2 makes on
    // stdout lacks the flag and survives execv.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    char skillText[32];
    std::snprintf(skillText, sizeof skillText, "%.6g", skill);
    const std::string seed = std::to_string(child.plan.seed);
    const std::string runs = std::to_string(child.plan.runs);
    std::vector<std::string> args = {executable, "--headless", "--bot",   "--json", "--seed",
                                     seed,       "--skill",    skillText, "--runs", runs};
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return false;
    }
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(executable.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and Run sees exit status 127.
        std::fprintf(stderr, "pondlight-sim: cannot start %s: %s\n", executable.c_str(), std::strerror(errno));
        _exit(127);
    }
    // The parent must drop its write end, or read would never return 0 and Run would wait for
    // ever.
    close(pipeEnds[1]);
    child.pid = pid;
    child.out = pipeEnds[0];
    return true;
}

} // namespace

std::vector<SimRun> ChunkRunner::Run(const std::vector<ChunkPlan>& chunks, const std::function<void(int)>& progress,
                                     std::vector<std::string>& failures)
{
    std::map<int, std::vector<SimRun>> finished;
    std::vector<Child> running;
    std::size_t next = 0;
    int reported = 0;
    while (next < chunks.size() || !running.empty()) {
        while (next < chunks.size() && static_cast<int>(running.size()) < m_jobs) {
            Child child;
            child.plan = chunks[next++];
            if (Start(m_executable, m_skill, child))
                running.push_back(std::move(child));
            else
                failures.push_back("chunk " + std::to_string(child.plan.chunk) + ": could not start");
        }
        if (running.empty())
            break;
        std::vector<pollfd> fds;
        for (const Child& child : running)
            fds.push_back({child.out, POLLIN, 0});
        // A signal only interrupts the wait: each revents is still 0, so no pipe is read and the
        // loop polls again.
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            break;
        for (std::size_t i = 0; i < running.size();) {
            Child& child = running[i];
            bool closed = false;
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                char buffer[4096];
                const ssize_t got = read(child.out, buffer, sizeof buffer);
                if (got > 0) {
                    child.pending.append(buffer, static_cast<std::size_t>(got));
                    std::size_t end;
                    // A read can stop in the middle of a line, so the rest waits in `pending` for
                    // its newline.
                    while ((end = child.pending.find('\n')) != std::string::npos) {
                        const std::string line = child.pending.substr(0, end);
                        child.pending.erase(0, end + 1);
                        if (std::optional<SimRun> run = ParseRunLine(line)) {
                            run->chunk = child.plan.chunk;
                            run->seed = child.plan.seed;
                            child.runs.push_back(std::move(*run));
                            progress(++reported);
                        }
                    }
                } else if (got == 0 || errno != EINTR) {
                    closed = true;
                }
            }
            if (!closed) {
                ++i;
                continue;
            }
            close(child.out);
            int status = 0;
            waitpid(child.pid, &status, 0);
            // Exit status 0 is not enough: the chunk must also have reported exactly the planned
            // number of runs. The runs of a failed chunk are kept all the same.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
                static_cast<int>(child.runs.size()) != child.plan.runs) {
                failures.push_back("chunk " + std::to_string(child.plan.chunk) + " (seed " +
                                   std::to_string(child.plan.seed) + "): " + std::to_string(child.runs.size()) +
                                   " of " + std::to_string(child.plan.runs) + " runs, exit status " +
                                   std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
            }
            finished[child.plan.chunk] = std::move(child.runs);
            // Both lists shrink together so that index i names the same child in each; i stays, as
            // the next child has moved into its place.
            running.erase(running.begin() + static_cast<long>(i));
            fds.erase(fds.begin() + static_cast<long>(i));
        }
    }
    std::vector<SimRun> all;
    for (auto& [chunk, runs] : finished)
        all.insert(all.end(), runs.begin(), runs.end());
    return all;
}

} // namespace PondlightSim
