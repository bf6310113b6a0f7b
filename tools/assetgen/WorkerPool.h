#pragma once
// Runs the builder's jobs side by side in worker processes, as many as the machine has cores,
// each taking the next job not yet taken. Processes, not threads: the program's allocator, which
// the builder links with the engine's TEX code, serves a single thread. What each job makes
// comes back to the builder in job order, so the packs are the same bytes as from one worker.
#include <functional>
#include <string>
#include <vector>

class WorkerPool {
public:
    // A job's product, or its failure with a message.
    using Job = std::function<bool(std::string* product, std::string* error)>;

    void Add(Job job) { m_jobs.push_back(std::move(job)); }

    // Runs every job with that many workers (1: here, one after the other), handing the
    // products over through files in scratchFolder. False with the message of the first job,
    // in job order, that failed; products holds a product for each job before it.
    bool Run(unsigned workers, const std::string& scratchFolder, std::vector<std::string>* products,
             std::string* error);

private:
    std::vector<Job> m_jobs;
};

// The machine's cores, at least 1.
unsigned MachineCores();
