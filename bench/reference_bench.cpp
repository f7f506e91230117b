// The game's step beside Bullet on its own, on the same load.
//
// A stage-10 chase is played by the bot from the level scene until 60 s of it have passed and the
// hero hangs on a strand (both hinges held); the run is recorded, and a minute more after it. From
// there:
//   BM_Stage10Game        one simulated second of the game's whole frame loop (World::Frame: physics
//                         bridge, triggers, game logic, animation, the frame loop, with the session's
//                         own work before and after each frame), replaying the bot's recorded presses,
//                         so that the clock runs straight through 60 frames: the bot's reading is not
//                         there to be left out;
//   BM_Stage10GameWithBot the same stretch with the bot itself playing, its reading and pressing
//                         between frames left out by pausing the clock (twice a frame);
//   BM_Stage10BareBullet  one simulated second (50 steps) of a bare Bullet world built from the
//                         physics census at the start of that stretch: the same bodies, solid and
//                         trigger shapes and hinges, the same step, gravity, damping, locks and solver
//                         settings; its kinematic bodies move on at their velocity each step, the
//                         trigger shapes follow their bodies, and the step's touching trigger pairs
//                         are collected;
//   BM_Stage10GameBesideBare the replayed game and the bare world taken in turns, a simulated second
//                         each, with each one's CPU time and their ratio as counters.
// That ratio (game / bare, per simulated second) is the figure of docs/performance.md; the two
// taken in turns see the same moments of a busy machine:
//     taskset -c 10 build/bench/sr_bench --benchmark_filter=Stage10

#include "app/CommandLine.hpp"
#include "app/GameSession.hpp"
#include "app/Recording.hpp"
#include "app/SaveCommand.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsCensus.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/ui/UiSystem.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kStep = 0.02f;
constexpr double kStartAt = 60.0; // seconds of the run before measuring

/// A level run of stage 10 with the bot, in a data folder of its own.
struct Stage10Run {
    std::filesystem::path folder;
    std::unique_ptr<app::GameSession> session;

    /// With `record`, the run is written to that file (beside the data folder: a file in it would
    /// be one of the run's data files).
    explicit Stage10Run(const std::filesystem::path* record = nullptr) {
        char name[] = "/tmp/sr-bench-XXXXXX";
        folder = mkdtemp(name);
        std::ostringstream out, err;
        app::RunSaveCommand({"edit", "tutoDone=true", "endlessDoneCount=10", "--data-dir", folder.string()},
                            out, err);
        app::Options o;
        o.headless = true;
        o.scene = 1;
        o.autoplay = true;
        o.dataDir = folder.string();
        if (record) o.recordPath = record->string();
        session = std::make_unique<app::GameSession>(o);
        session->Start();
        // On to the measured stretch, and then to a moment when the hero hangs on his strand.
        sr::World& w = session->World();
        while (w.GetTime().unscaledTime < kStartAt || Physics().JointCount() < 2)
            Frame();
    }
    ~Stage10Run() {
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    sr::PhysicsWorld& Physics() { return *session->World().GetSystem<sr::PhysicsWorld>(); }
    void Frame() {
        session->BeforeFrame();
        session->Frame(kFrame);
        session->AfterFrame();
    }
};

constexpr long long kMeasuredFrames = 60 * 60; // 60 iterations of one simulated second

/// The bot's run recorded up to the measured stretch and through it, once for all repetitions.
struct Stage10Recording {
    app::Recording recording;
    /// Every frame as the replay runs it (the recording holds only those with lines), laid out
    /// before any clock runs.
    std::vector<app::RecordedFrame> frames;
    long long start = 0; ///< the first measured frame
    std::string error;

    Stage10Recording() {
        char name[] = "/tmp/sr-bench-rec-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        const std::filesystem::path file = name;
        {
            Stage10Run run(&file);
            start = run.session->World().GetTime().frameCount;
            for (long long f = 0; f < kMeasuredFrames; ++f)
                run.Frame();
        } // the session's end writes the recording's last lines
        sr::Result<app::Recording> loaded = app::LoadRecording(file);
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        if (loaded) {
            recording = std::move(loaded.Value());
            for (long long f = 0; f < recording.frameCount; ++f)
                frames.push_back(recording.At(f));
        } else {
            error = loaded.GetError().message;
        }
    }
    static const Stage10Recording& Get() {
        static const Stage10Recording made;
        return made;
    }
};

/// A session replaying the recording from its save, without the bot; its data folder of its own.
struct Stage10Replay {
    std::filesystem::path folder;
    std::unique_ptr<app::GameSession> session;
    const app::Recording& recording;
    const std::vector<app::RecordedFrame>& frames;
    size_t next = 0;

    Stage10Replay(const app::Recording& r, const std::vector<app::RecordedFrame>& every)
        : recording(r), frames(every) {
        char name[] = "/tmp/sr-bench-XXXXXX";
        folder = mkdtemp(name);
        for (const auto& [file, bytes] : r.files)
            std::ofstream(folder / file, std::ios::binary) << bytes;
        app::Options o;
        o.headless = true;
        o.seed = r.seed;
        o.scene = r.scene;
        o.dataDir = folder.string();
        session = std::make_unique<app::GameSession>(o);
        session->Device().AnswerFrom(&recording);
        session->Start();
    }
    ~Stage10Replay() {
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    /// The same frames, result, hero's place and save as the recorded run at its end.
    bool ReachedRecordedEnd() const { return session->End() == recording.end; }
    /// The next recorded frame, as the replay runner plays it.
    void Frame() {
        const app::RecordedFrame& f = frames[next++];
        sr::World& world = session->World();
        session->BeforeFrame();
        if (f.screenWidth > 0) {
            session->Device().SetScreenSize(f.screenWidth, f.screenHeight);
            if (auto* ui = world.GetSystem<sr::ui::UiSystem>())
                ui->SetScreenSize(float(f.screenWidth), float(f.screenHeight));
        }
        session->Device().SetBackKey(f.backKey);
        for (const app::RecordedPointer& p : f.pointers)
            world.GetInput().PushPointer(p.report);
        world.Frame(f.seconds);
        session->AfterFrame();
    }
};

// The measured parts stand in functions of their own, so that an instruction count can take just
// them: valgrind --tool=callgrind --toggle-collect='*MeasuredGameFrame*'
// --toggle-collect='*MeasuredBareStep*' build/bench/sr_bench --benchmark_filter='Stage10(Game|Bare)'
[[gnu::noinline]] void MeasuredGameFrame(Stage10Replay& replay) {
    replay.Frame();
}
[[gnu::noinline]] void MeasuredFrameBesideBot(sr::World& world) {
    world.Frame(kFrame);
}

/// A replay of the recording at the first measured frame, or null (the benchmark skipped) when
/// there is no recording.
std::unique_ptr<Stage10Replay> ReplayToStart(benchmark::State& state) {
    const Stage10Recording& made = Stage10Recording::Get();
    if (!made.error.empty() || made.frames.size() < size_t(made.start + kMeasuredFrames)) {
        state.SkipWithError(made.error.empty() ? "the recording is short" : made.error.c_str());
        return nullptr;
    }
    auto replay = std::make_unique<Stage10Replay>(made.recording, made.frames);
    while (replay->next < size_t(made.start))
        replay->Frame();
    return replay;
}

void CountLoad(benchmark::State& state, sr::PhysicsWorld& physics) {
    const sr::PhysicsCensus census = physics.Census();
    state.counters["bodies"] = static_cast<double>(census.bodies.size());
    state.counters["colliders"] = static_cast<double>(census.colliders.size());
    state.counters["joints"] = static_cast<double>(census.joints.size());
}

void BM_Stage10Game(benchmark::State& state) {
    std::unique_ptr<Stage10Replay> replayed = ReplayToStart(state);
    if (!replayed) return;
    Stage10Replay& replay = *replayed;
    for (auto _ : state)
        for (int f = 0; f < 60; ++f)
            MeasuredGameFrame(replay);
    // The replay went the recorded way to its end: the same frames, result and hero's place.
    if (!replay.ReachedRecordedEnd()) state.SkipWithError("the replay went another way");
    CountLoad(state, *replay.session->World().GetSystem<sr::PhysicsWorld>());
}
BENCHMARK(BM_Stage10Game)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_Stage10GameWithBot(benchmark::State& state) {
    Stage10Run run;
    sr::World& world = run.session->World();
    for (auto _ : state) {
        for (int f = 0; f < 60; ++f) {
            state.PauseTiming();
            run.session->BeforeFrame();
            state.ResumeTiming();
            MeasuredFrameBesideBot(world);
            state.PauseTiming();
            run.session->AfterFrame();
            state.ResumeTiming();
        }
    }
    CountLoad(state, run.Physics());
}
BENCHMARK(BM_Stage10GameWithBot)->Unit(benchmark::kMillisecond)->Iterations(60);

btVector3 Bt(sr::Vec3 v) {
    return {v.x, v.y, v.z};
}
btQuaternion Bt(sr::Quat q) {
    return {q.x, q.y, q.z, q.w};
}

std::unique_ptr<btCollisionShape> ShapeOf(const sr::WorldShape& s) {
    switch (s.shape) {
    case sr::ColliderShape::Box:
        return std::make_unique<btBoxShape>(Bt(s.halfExtents).absolute() + btVector3(1e-4f, 1e-4f, 1e-4f));
    case sr::ColliderShape::Sphere:
        return std::make_unique<btSphereShape>(std::max(s.radius, 1e-4f));
    case sr::ColliderShape::Capsule: {
        const float r = std::max(s.radius, 1e-4f);
        const float straight = std::max(s.height - 2 * r, 0.0f);
        if (s.axis == sr::CapsuleAxis::X) return std::make_unique<btCapsuleShapeX>(r, straight);
        if (s.axis == sr::CapsuleAxis::Z) return std::make_unique<btCapsuleShapeZ>(r, straight);
        return std::make_unique<btCapsuleShape>(r, straight);
    }
    }
    return nullptr;
}

/// The census as a program written straight on Bullet would hold it.
class BareWorld {
public:
    explicit BareWorld(const sr::PhysicsCensus& c)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(Bt(c.settings.gravity));
        btContactSolverInfo& info = world_.getSolverInfo();
        info.m_numIterations = c.settings.solverIterations;
        info.m_leastSquaresResidualThreshold = c.settings.solverTolerance;
        info.m_erp = c.settings.jointErrorReduction;

        // Bodies: their solid shapes in one compound each.
        std::vector<btCompoundShape*> compounds;
        for (const auto& b : c.bodies) {
            auto compound = std::make_unique<btCompoundShape>();
            compounds.push_back(compound.get());
            shapes_.push_back(std::move(compound));
            frames_.emplace_back(Bt(b.rotation), Bt(b.position));
        }
        for (const auto& col : c.colliders) {
            std::unique_ptr<btCollisionShape> shape = ShapeOf(col.shape);
            const btTransform pose(Bt(col.rotation), Bt(col.position));
            if (col.trigger) {
                // A trigger: a collision object that takes no contact response, following its body.
                auto object = std::make_unique<btCollisionObject>();
                object->setCollisionShape(shape.get());
                object->setWorldTransform(pose);
                object->setCollisionFlags(object->getCollisionFlags() |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
                const int group = col.body < 0 ? kStaticTrigger : kBodyTrigger;
                const int mask = col.body < 0 ? (btBroadphaseProxy::DefaultFilter | kBodyTrigger)
                                              : (btBroadphaseProxy::DefaultFilter | kStaticTrigger |
                                                 btBroadphaseProxy::StaticFilter | kBodyTrigger);
                world_.addCollisionObject(object.get(), group, mask);
                if (col.body >= 0)
                    followers_.push_back({object.get(), static_cast<size_t>(col.body),
                                          frames_[static_cast<size_t>(col.body)].inverse() * pose});
                objects_.push_back(std::move(object));
            } else if (col.body >= 0) {
                compounds[static_cast<size_t>(col.body)]->addChildShape(
                    frames_[static_cast<size_t>(col.body)].inverse() * pose, shape.get());
            } else {
                auto object = std::make_unique<btCollisionObject>();
                object->setCollisionShape(shape.get());
                object->setWorldTransform(pose);
                world_.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                          btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
                objects_.push_back(std::move(object));
            }
            shapes_.push_back(std::move(shape));
        }
        for (size_t i = 0; i < c.bodies.size(); ++i) {
            const auto& b = c.bodies[i];
            const float mass = b.kinematic ? 0.0f : b.mass;
            btVector3 inertia(0, 0, 0);
            if (mass > 0 && compounds[i]->getNumChildShapes() > 0)
                compounds[i]->calculateLocalInertia(mass, inertia);
            if (mass > 0 && inertia.isZero()) inertia = btVector3(mass, mass, mass) * 0.1f;
            btRigidBody::btRigidBodyConstructionInfo made(mass, nullptr, compounds[i], inertia);
            made.m_startWorldTransform = frames_[i];
            auto body = std::make_unique<btRigidBody>(made);
            body->setLinearVelocity(Bt(b.velocity));
            body->setAngularVelocity(Bt(b.angularVelocity));
            body->setDamping(b.linearDamping, b.angularDamping);
            body->setLinearFactor(Bt(b.linearFactor));
            body->setAngularFactor(Bt(b.angularFactor));
            if (b.kinematic) {
                body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
                body->setActivationState(DISABLE_DEACTIVATION);
                movers_.push_back({body.get(), Bt(b.velocity)});
            }
            if (b.inWorld || !b.kinematic) {
                world_.addRigidBody(body.get());
                body->setGravity(Bt(b.gravity));
            }
            bodies_.push_back(std::move(body));
        }
        for (const auto& j : c.joints) {
            btRigidBody& a = *bodies_[static_cast<size_t>(j.body)];
            const btTransform worldA(Bt(j.frame), Bt(j.pivot));
            const btTransform worldB(Bt(j.partnerFrame), Bt(j.partnerPivot));
            std::unique_ptr<btHingeConstraint> hinge;
            if (j.partner >= 0) {
                btRigidBody& b = *bodies_[static_cast<size_t>(j.partner)];
                hinge = std::make_unique<btHingeConstraint>(a, b, a.getWorldTransform().inverse() * worldA,
                                                            b.getWorldTransform().inverse() * worldB);
            } else {
                hinge = std::make_unique<btHingeConstraint>(a, a.getWorldTransform().inverse() * worldA);
            }
            // The spring's row: a motor toward the joining angle stands in for it.
            if (j.spring) hinge->enableAngularMotor(true, 0, 50);
            world_.addConstraint(hinge.get(), true);
            hinges_.push_back(std::move(hinge));
        }
    }

    /// One step: kinematic bodies moved on, Bullet's step, triggers moved with their bodies and the
    /// touching trigger pairs counted.
    void Step() {
        for (auto& m : movers_) {
            btTransform t = m.body->getWorldTransform();
            t.setOrigin(t.getOrigin() + m.velocity * kStep);
            m.body->setWorldTransform(t);
            m.body->setInterpolationWorldTransform(t);
        }
        world_.stepSimulation(kStep, 0, kStep);
        for (auto& f : followers_) {
            f.object->setWorldTransform(bodies_[f.body]->getWorldTransform() * f.local);
            world_.updateSingleAabb(f.object);
        }
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i)
            if (dispatcher_.getManifoldByIndexInternal(i)->getNumContacts() > 0) ++touching_;
    }
    long long Touching() const { return touching_; }

private:
    static constexpr int kStaticTrigger = 64, kBodyTrigger = 128;
    struct Mover {
        btRigidBody* body;
        btVector3 velocity;
    };
    struct Follower {
        btCollisionObject* object;
        size_t body;
        btTransform local;
    };
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<btTransform> frames_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btHingeConstraint>> hinges_;
    std::vector<Mover> movers_;
    std::vector<Follower> followers_;
    long long touching_ = 0;

public:
    ~BareWorld() {
        for (auto& h : hinges_)
            world_.removeConstraint(h.get());
        for (auto& b : bodies_)
            world_.removeRigidBody(b.get());
        for (auto& o : objects_)
            world_.removeCollisionObject(o.get());
    }
};

[[gnu::noinline]] void MeasuredBareStep(BareWorld& bare) {
    bare.Step();
}

void BM_Stage10BareBullet(benchmark::State& state) {
    sr::PhysicsCensus census;
    {
        Stage10Run run;
        census = run.Physics().Census();
    }
    BareWorld bare(census);
    for (auto _ : state)
        for (int s = 0; s < 50; ++s)
            MeasuredBareStep(bare);
    state.counters["bodies"] = static_cast<double>(census.bodies.size());
    state.counters["colliders"] = static_cast<double>(census.colliders.size());
    state.counters["joints"] = static_cast<double>(census.joints.size());
    state.counters["touching"] = static_cast<double>(bare.Touching());
}
BENCHMARK(BM_Stage10BareBullet)->Unit(benchmark::kMillisecond)->Iterations(60);

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The two taken in turns, a simulated second each, so that both see the same moments of a busy
/// machine: the game's replayed frames, then the bare world built from the census at the start of
/// the same stretch. The benchmark's time is the game's; the counters give each one's CPU time a
/// simulated second and their ratio.
void BM_Stage10GameBesideBare(benchmark::State& state) {
    std::unique_ptr<Stage10Replay> replayed = ReplayToStart(state);
    if (!replayed) return;
    Stage10Replay& replay = *replayed;
    sr::PhysicsWorld& physics = *replay.session->World().GetSystem<sr::PhysicsWorld>();
    BareWorld bare(physics.Census());
    const sr::Time& time = replay.session->World().GetTime();
    const uint64_t firstStep = time.stepCount;
    const double firstGameTime = time.time;
    double game = 0, reference = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        for (int f = 0; f < 60; ++f)
            MeasuredGameFrame(replay);
        const double t1 = ThreadSeconds();
        for (int s = 0; s < 50; ++s)
            MeasuredBareStep(bare);
        const double t2 = ThreadSeconds();
        game += t1 - t0;
        reference += t2 - t1;
        state.SetIterationTime(t1 - t0);
    }
    if (!replay.ReachedRecordedEnd()) state.SkipWithError("the replay went another way");
    const double seconds = static_cast<double>(state.iterations());
    state.counters["game_ms"] = game / seconds * 1e3;
    state.counters["bare_ms"] = reference / seconds * 1e3;
    state.counters["ratio"] = reference > 0 ? game / reference : 0;
    // The game's own steps and game time a second of frames (its time scale may be above 1).
    state.counters["game_steps"] = static_cast<double>(time.stepCount - firstStep) / seconds;
    state.counters["game_time"] = (time.time - firstGameTime) / seconds;
}
BENCHMARK(BM_Stage10GameBesideBare)->Unit(benchmark::kMillisecond)->Iterations(60)->UseManualTime();

} // namespace
