#include "WorkerPool.h"

#include "PackBuilder.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ResultPath(const std::string& folder, size_t job) { return folder + "/job-" + std::to_string(job); }

// Each worker's loop: take the next job, write its product (or its error) to the job's file,
// named ".failed" for a failure.
void WorkOn(const std::vector<WorkerPool::Job>& jobs, std::atomic<size_t>* next, const std::string& folder)
{
    for (size_t job; (job = next->fetch_add(1)) < jobs.size();) {
        std::string product, error;
        const bool ok = jobs[job](&product, &error);
        const std::string path = ResultPath(folder, job) + (ok ? "" : ".failed");
        std::ofstream(path + ".new", std::ios::binary) << (ok ? product : error);
        std::filesystem::rename(path + ".new", path);
    }
}

}  // namespace

unsigned MachineCores() { return std::max(1u, std::thread::hardware_concurrency()); }

bool WorkerPool::Run(unsigned workers, const std::string& scratchFolder, std::vector<std::string>* products,
                     std::string* error)
{
    products->clear();
    if (workers <= 1) {
        for (Job& job : m_jobs) {
            std::string product;
            if (!job(&product, error))
                return false;
            products->push_back(std::move(product));
        }
        return true;
    }
    std::error_code failure;
    std::filesystem::remove_all(scratchFolder, failure);
    std::filesystem::create_directories(scratchFolder, failure);
    // The count of jobs taken, shared by the workers.
    void* shared =
        ::mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        *error = "cannot share the job count between workers";
        return false;
    }
    auto* next = new (shared) std::atomic<size_t>(0);
    // What the builder has printed goes out once, not once more from each worker.
    std::fflush(stdout);
    std::vector<pid_t> running;
    for (unsigned w = 0; w < workers && w < m_jobs.size(); ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            WorkOn(m_jobs, next, scratchFolder);
            std::fflush(stdout);
            ::_exit(0);
        }
        if (pid > 0)
            running.push_back(pid);
    }
    // A worker that could not start leaves its jobs to the others.
    if (running.empty())
        WorkOn(m_jobs, next, scratchFolder);
    for (const pid_t pid : running)
        ::waitpid(pid, nullptr, 0);
    ::munmap(shared, sizeof(std::atomic<size_t>));

    bool all = true;
    for (size_t job = 0; job < m_jobs.size() && all; ++job) {
        const std::string path = ResultPath(scratchFolder, job);
        std::string product;
        if (ReadFile(path, &product)) {
            products->push_back(std::move(product));
        } else if (ReadFile(path + ".failed", error)) {
            all = false;
        } else {
            *error = "a worker ended before it finished its job";
            all = false;
        }
    }
    std::filesystem::remove_all(scratchFolder, failure);
    return all;
}
