// Measures the whole game against the limits that it keeps to, and fails if it is beyond one. See docs/speed.md.

#include <ctime>
#include <map>

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include "data/table_check.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sdl_painter.h"
#include "engine/scene/scene.h"
#include "late_party.h"

using namespace engine;

namespace {

constexpr Rect kVIEWPORT{{0, 0}, kDESIGN_SCREEN};
constexpr double kMIB = 1024 * 1024;

/// Prints each figure beside its limit.
class Verdict {
public:
    void AtMost(double limit, std::string_view what, double figure) { Add(what, figure, "<=", limit, figure <= limit); }
    void AtLeast(double limit, std::string_view what, double figure) {
        Add(what, figure, ">=", limit, figure >= limit);
    }
    bool Holds() const { return m_Holds; }

private:
    void Add(std::string_view what, double figure, std::string_view sign, double limit, bool holds) {
        fmt::print("  {:<46}{:>9.4g}  {} {:<5}{}\n", what, figure, sign, limit, holds ? "ok" : "FAILED");
        m_Holds &= holds;
    }

    bool m_Holds = true;
};

/// Time on the processor, which other programs on the machine hardly change.
double CpuSeconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double CpuSecondsOf(const auto& work) {
    const double start = CpuSeconds();
    work();
    return CpuSeconds() - start;
}

struct Wave {
    double TimesRealTime() const { return frames * Time::kFRAME / seconds; }

    int stage = 0, number = 0;
    int frames = 0;
    double seconds = 0;
};

/// Must come first: it counts all that the process has done, the loading of its libraries included.
void MeasureStart(Verdict& verdict) {
    const LateParty party;
    Renderer().Draw(kVIEWPORT);
    fmt::print("A first start\n");
    verdict.AtMost(0.5, "seconds of work until the start button", CpuSeconds(CLOCK_PROCESS_CPUTIME_ID));
}

/// The check of the tables that every start makes before the title, on those that ship.
void MeasureTableCheck(Verdict& verdict) {
    const LateParty party;
    std::vector<double> milliseconds;
    for (int i = 0; i < 21; ++i) {
        milliseconds.push_back(1000 * CpuSecondsOf([] { std::ignore = game::TableCheck(game::ReadLoadedTable); }));
    }
    std::ranges::sort(milliseconds);
    verdict.AtMost(10, "ms to check the tables at a start, median", milliseconds.at(milliseconds.size() / 2));
}

/// Plays every wave that ships, and gives the one whose frames cost most.
Wave MeasureWithoutDrawing(Verdict& verdict) {
    LateParty party;
    party.EnterLobby();
    party.PlayStage(1);  // or else the first wave would be the heaviest, for loading what all the others use
    std::vector<Wave> waves;
    for (int stage = 1; stage <= party.StageCount(); ++stage) {
        party.PlayStage(stage, [&](int number, const Action& frame) {
            if (waves.empty() || waves.back().number != number) waves.push_back({stage, number});
            waves.back().seconds += CpuSecondsOf(frame);
            ++waves.back().frames;
        });
    }

    const Wave heaviest = std::ranges::min(waves, {}, &Wave::TimesRealTime);
    fmt::print("The heaviest of {} waves: stage {}, wave {}, {} frames\n", waves.size(), heaviest.stage,
               heaviest.number, heaviest.frames);
    verdict.AtLeast(200, "times real time, without drawing", heaviest.TimesRealTime());
    return heaviest;
}

void MeasureDrawing(Verdict& verdict, const Wave& wave) {
    LateParty party;
    party.EnterLobby();

    // The painter's real calls go to a picture of one pixel, and are not timed.
    Image pixel(1, 1);
    const SdlHandle<SDL_Surface> surface = SurfaceOver(pixel);
    const SdlHandle<SDL_Renderer> sdl{SDL_CreateSoftwareRenderer(surface.get())};
    SdlPainter painter(*sdl);
    Renderer renderer;

    std::vector<double> milliseconds;
    int mostCalls = 0;
    party.PlayStage(wave.stage, [&](int number, const Action& frame) {
        if (number != wave.number) return frame();
        milliseconds.push_back(1000 * (CpuSecondsOf(frame) + CpuSecondsOf([&] { renderer.Draw(kVIEWPORT); })));
        mostCalls = std::max(mostCalls, painter.Paint(renderer.GetCanvas().List(), renderer.GetCanvas().GetPages()));
        SDL_RenderFlush(sdl.get());
    });

    std::ranges::sort(milliseconds);
    verdict.AtMost(1, "ms of a drawn frame, median", milliseconds.at(milliseconds.size() / 2));
    verdict.AtMost(4, "ms of a drawn frame, 99th percentile", milliseconds.at(milliseconds.size() * 99 / 100));
    verdict.AtMost(60, "draw calls, at most", mostCalls);
}

void MeasureGrowth(Verdict& verdict) {
    struct Footprint {
        double nodes, heap;
    };
    LateParty party;
    party.EnterLobby();
    const auto after = [&](int runs) {
        for (int i = 0; i < runs; ++i) party.PlayStage(1);
        const auto heap = mallinfo2();
        return Footprint{static_cast<double>(Scene::Get().NodeCount()), (heap.uordblks + heap.hblkhd) / kMIB};
    };
    const Footprint early = after(10), late = after(90);

    fmt::print("One run repeated: {} nodes and {:.2f} MiB in use after 10 times, {} and {:.2f} after 100\n",
               early.nodes, early.heap, late.nodes, late.heap);
    verdict.AtMost(5, "% change in nodes", 100 * std::abs(late.nodes / early.nodes - 1));
    verdict.AtMost(5, "% change in memory", 100 * std::abs(late.heap / early.heap - 1));
}

void MeasurePeakMemory(Verdict& verdict) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    verdict.AtMost(80, "MiB of peak memory, over all of the above", usage.ru_maxrss * 1024 / kMIB);
}

}  // namespace

int main() try {
    Verdict verdict;
    MeasureStart(verdict);
    MeasureTableCheck(verdict);
    MeasureGrowth(verdict);
    const Wave heaviest = MeasureWithoutDrawing(verdict);
    MeasurePeakMemory(verdict);
    MeasureDrawing(verdict, heaviest);
    return verdict.Holds() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::runtime_error& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
}
