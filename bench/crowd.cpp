// A frame of a crowded battle without drawing, against a bare loop that tests every unit against every shot.
// The ratio should stay at or below 4.

#include "compare.h"
#include "engine/draw/camera.h"
#include "widgets/sprite.h"

using namespace engine;

namespace {

constexpr int kUNITS = 60, kCHILDREN = 5, kSHOTS = 200;
constexpr Vec2 kUNIT_SIZE{48}, kSHOT_SIZE{16};
constexpr float kUNIT_SPEED = 90, kSHOT_SPEED = 480;
// Positions are measured from the middle of the screen, so an edge lies half a screen away from
// zero.
constexpr Vec2 kREACH = kDESIGN_SCREEN / 2.f;

/// Flies straight, and bounces off the edges of the screen.
struct Body {
    static Body Somewhere(RandomStream& random, float speed) {
        const Vec2 position{random.Float(-kREACH.x, kREACH.x), random.Float(-kREACH.y, kREACH.y)};
        return {position, Normalized({random.Float(-1, 1), random.Float(-1, 1)}) * speed};
    }

    void Move() {
        position += velocity * Time::kFRAME;
        // The body is not put back on the edge. All steps are equally long, so the next move takes
        // it back in by the step that carried it out.
        if (std::abs(position.x) > kREACH.x) velocity.x = -velocity.x;
        if (std::abs(position.y) > kREACH.y) velocity.y = -velocity.y;
    }

    Vec2 position, velocity;
};

class Mover final : public Component {
public:
    void OnContactEnter(Collider&) override { ++*contacts; }

    Body body;
    int* contacts = nullptr;

private:
    void PhysicsStep() override {
        body.Move();
        GetNode().SetLocalPosition(body.position);
    }
};

void crowd(benchmark::State& state) {
    Engine engine(BenchEnvironment());
    Node& root = Node::Create("root");
    // Sizes and positions below are in design units, and this scale turns them into the world's.
    root.SetLocalScale(Vec2{1 / kDESIGN_UNITS_PER_WORLD_UNIT});

    RandomStream random(1);
    int contacts = 0;
    const auto spawn = [&](std::vector<Body>& bodies, Vec2 size, float speed) -> Node& {
        Node& node = Node::Create("mover", &root);
        node.AddComponent<Collider>().size = size;
        Mover& mover = node.AddComponent<Mover>();
        // The component gets a copy of the body, so both sides start from the same places and
        // velocities, and neither moves the other's.
        mover.body = bodies.emplace_back(Body::Somewhere(random, speed));
        mover.contacts = &contacts;
        return node;
    };
    std::vector<Body> units, shots;
    for (int i = 0; i < kUNITS; ++i) {
        Node& unit = spawn(units, kUNIT_SIZE, kUNIT_SPEED);
        for (int child = 0; child < kCHILDREN; ++child) Node::Create("part", &unit).AddComponent<widgets::Sprite>();
    }
    for (int i = 0; i < kSHOTS; ++i) spawn(shots, kSHOT_SIZE, kSHOT_SPEED);

    const auto bareFrame = [&] {
        for (Body& unit : units) unit.Move();
        for (Body& shot : shots) shot.Move();
        // Two boxes touch when their centres are at most half their summed sizes apart on both
        // axes: (48 + 16) / 2 = 32.
        constexpr Vec2 kTOUCH = (kUNIT_SIZE + kSHOT_SIZE) / 2.f;
        int hits = 0;
        for (const Body& unit : units) {
            for (const Body& shot : shots) {
                const Vec2 gap = shot.position - unit.position;
                // Adds 0 or 1. The single & evaluates both tests, and this line runs 60 × 200 =
                // 12000 times a frame.
                hits += (std::abs(gap.x) <= kTOUCH.x) & (std::abs(gap.y) <= kTOUCH.y);
            }
        }
        // Without this the compiler could drop the loops, since nothing else reads the count.
        benchmark::DoNotOptimize(hits);
    };
    Compare(
        state, [&] { engine.Step(); }, bareFrame);
    // The total is divided by the iterations: 500 contacts over 100 iterations show as 5.
    state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
}

BENCHMARK(crowd)->Unit(benchmark::kMicrosecond);

}  // namespace
