/*
 * Fingerprints every step, lets a group of threads work through them, and collects the results
 * once all have finished. Each thread writes only to the job it has claimed, and the members of
 * `Runner` are touched only by the calling thread, so neither needs a lock.
 */
#include "bake/pipeline/runner.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "bake/pipeline/md5.h"

namespace bake {
namespace {

struct Job {
    const Step* step = nullptr;
    std::string fingerprint;
    Assets assets;
    std::string mistake;
    bool ran = false;
};

// No exception may leave this function, since one that escapes a thread ends the program. A failed
// step is not stored, so the next bake tries it again.
void Work(Job& job, const Cache& cache) {
    try {
        if (std::optional<Assets> cached = cache.Load(job.fingerprint)) {
            job.assets = std::move(*cached);
            return;
        }
        // Set before the run, so that a step that fails counts as run too.
        job.ran = true;
        job.assets = job.step->run();
        cache.Store(job.fingerprint, job.assets);
    } catch (const std::exception& error) {
        job.mistake = error.what();
    }
}

void WorkTogether(std::vector<Job>& jobs, const Cache& cache) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // `next++` is atomic and gives each index to one thread only.
            for (size_t i = next++; i < jobs.size(); i = next++) Work(jobs[i], cache);
        });
    }
}

}  // namespace

Assets Runner::Run(const Steps& steps) {
    std::map<Path, std::string> digests;  // Many steps share their inputs.
    std::vector<Job> jobs;
    for (const Step& step : steps) {
        std::string ingredients = step.name;
        for (const Path& input : step.inputs) {
            if (!digests.contains(input)) digests[input] = Md5(ReadFile(input));
            ingredients += '\n' + input.string() + ' ' + digests[input];
        }
        // The job points into `steps`, which stays alive until `Run` returns.
        jobs.push_back({&step, m_Cache.Fingerprint(ingredients)});
    }
    WorkTogether(jobs, m_Cache);

    Assets assets;
    for (Job& job : jobs) {
        m_StepsRun += job.ran;
        m_CacheFiles.insert(m_Cache.FileOf(job.fingerprint));
        if (!job.mistake.empty()) m_Mistakes.insert(job.mistake);
        std::ranges::move(job.assets, std::back_inserter(assets));
    }
    return assets;
}

}  // namespace bake
