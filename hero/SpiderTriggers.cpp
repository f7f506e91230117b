// The hero's trigger handling: what each trigger marker he touches does, the question mark and
// the finish.

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/Trail.hpp"
#include "game/AudioManager.hpp"
#include "game/GameManager.hpp"
#include "game/Playing.hpp"
#include "hero/Spider.hpp"
#include "hero/WebStrand.hpp"
#include "street/Obstacle.hpp"
#include "street/QuesMark.hpp"
#include "street/Triggerer.hpp"
#include "tutorial/TutorialSc.hpp"

namespace game {
namespace {

// An arcade part marker's number less this is the part it enters (11 enters part 2).
constexpr int32_t kPartFromMarker = 9;
// The finish's last push off a strand, per unit of power and swingPower, per second.
constexpr float kFinishUp = 50, kFinishForward = 1000;

/// A taken pickup: its burst plays and its figure goes. The pickup itself goes at the end of the
/// frame; a burst on an object of its own below it is let go first, so that it is seen, and goes
/// once its sparks have.
void PickupEffect(sr::Object& obj) {
    if (auto* burst = obj.GetComponentInChildren<sr::ParticleEffect>()) {
        burst->Play();
        if (sr::Object& spark = burst->GetObject(); &spark != &obj) {
            spark.GetTransform().SetParent(nullptr);
            obj.GetWorld().Destroy(spark, burst->settings.duration + burst->settings.lifetime);
        }
    }
    if (auto* figure = obj.GetComponentInChildren<sr::MeshRenderer>()) figure->SetEnabled(false);
}

GameManager* Manager() {
    return GameManager::manager.Get();
}

/// Whether the player has finished the lesson (the pickup lessons keep a flag; the others are
/// given at every visit of the tutorial street).
bool LessonSeen(Lesson lesson) {
    const GameManager* manager = GameManager::manager.Get();
    if (!manager) return true;
    switch (lesson) {
    case kFlightLesson:
        return manager->flyTaken;
    case kCoinLesson:
        return manager->coinTaken;
    case kShieldLesson:
        return manager->shieldTaken;
    case kCoilLesson:
        return manager->coilSTaken;
    case kPizzaLesson:
        return manager->pizzaTaken;
    default:
        return false;
    }
}

/// What a hero out of play (knocked out, or gone through the finish) still meets: the fall zone
/// that ends his run, and the markers that belong to the street rather than to him. Pickups,
/// obstacles, flights and lessons wait for a hero in play.
bool MetOutOfPlay(int32_t num) {
    switch (num) {
    case Triggerer::kFallZone:
    case Triggerer::kFinish:
    case Triggerer::kTimeScaleReset:
    case Triggerer::kFirstSegmentMiddle:
    case Triggerer::kSecondSegmentMiddle:
        return true;
    default:
        return false;
    }
}

} // namespace

void Spider::OnTriggerEnter(sr::Collider& other) {
    if (auto* marker = other.GetObject().GetComponent<Triggerer>())
        TrigAnim(marker->trigNum, other.GetObject());
}

void Spider::OfferLesson(Lesson num, bool taken) {
    if (!taken) Tell(&HeroWatcher::LessonDue, num);
}

void Spider::TrigAnim(int32_t num, sr::Object& obj) {
    sr::World& world = GetWorld();
    if (isFinish && !MetOutOfPlay(num)) return;
    sr::Trace::Event(world, "trigger met", {{"number", num}});
    GameManager* manager = Manager();
    switch (num) {
    case Triggerer::kFallZone:
        FallZone();
        break;
    case Triggerer::kFlight:
        world.Destroy(obj);
        if (manager && !manager->flyTaken) {
            OfferLesson(kFlightLesson, false);
            Tell(&HeroWatcher::FirstFlightPickup);
        }
        if (flySound) flySound->Play();
        LeaveWeb();
        Flying(flyTime);
        obj.SetActive(false);
        break;
    case Triggerer::kFinish:
        FinishSequence();
        break;
    case Triggerer::kTimeScaleReset:
        if (!levelFinished) {
            SetPlaying(world, 1, true, "TrigAnim");
            levelFinished = true;
        }
        break;
    case Triggerer::kObstacle:
        if (auto* obstacle = obj.GetComponent<Obstacle>()) {
            if (fighting || flyMod) {
                obstacle->BreakObstacle();
            } else {
                obstacle->Blast();
                TakeBombDamage(true, &obj);
            }
        }
        break;
    case Triggerer::kCoin:
        world.Destroy(obj);
        OfferLesson(kCoinLesson, !manager || manager->coinTaken);
        if (audioM) audioM->PlayThisSound(kEffectCoin);
        Tell(&HeroWatcher::CoinPicked);
        PickupEffect(obj);
        break;
    case Triggerer::kPizza:
        world.Destroy(obj);
        OfferLesson(kPizzaLesson, !manager || manager->pizzaTaken);
        if (audioM) audioM->PlayThisSound(kEffectPizza);
        // The score multiplier belongs to the arcade run manager, which only the arcade scene has.
        Tell(&HeroWatcher::PizzaPicked);
        PickupEffect(obj);
        break;
    case Triggerer::kFirstSegmentMiddle:
    case Triggerer::kSecondSegmentMiddle:
        // The chase run manager moves the other segment ahead (on the tutorial street, which has
        // no chase, the markers do nothing); the arcade street's segments carry the same markers
        // for the arcade run manager, so that street never ends either.
        Tell(&HeroWatcher::SegmentMiddle, num == Triggerer::kFirstSegmentMiddle);
        break;
    case Triggerer::kTutorialStep:
        if (auto* lessons = world.FindFirst<TutorialSc>()) lessons->NextBClick();
        break;
    case Triggerer::kShield:
        world.Destroy(obj);
        OfferLesson(kShieldLesson, !manager || manager->shieldTaken);
        Tell(&HeroWatcher::InventoryChanged, 1, 0);
        PickupEffect(obj);
        break;
    case Triggerer::kCoil:
        world.Destroy(obj);
        OfferLesson(kCoilLesson, !manager || manager->coilSTaken);
        if (audioM) audioM->PlayThisSound(kEffectCoil);
        Tell(&HeroWatcher::InventoryChanged, 0, 1);
        PickupEffect(obj);
        break;
    case Triggerer::kQuestionMark:
        QuestionMark(obj);
        break;
    default:
        if (num >= Triggerer::kFirstLessonMarker && num <= Triggerer::kLastLessonMarker) {
            // Met once: the lesson is not given again to a hero spawned after a fall.
            world.Destroy(obj);
            const auto lesson = static_cast<Lesson>(num - Triggerer::kFirstLessonMarker);
            if (lesson != kSwingLesson) OfferLesson(lesson, LessonSeen(lesson));
            break;
        }
        // 11 to 15 are the arcade run's part markers, entering parts 2 to 6; without the arcade
        // run manager they, and every other number, do nothing.
        if (num >= Triggerer::kFirstArcadePart && num <= Triggerer::kLastArcadePart)
            Tell(&HeroWatcher::PartEntered, num - kPartFromMarker);
        break;
    }
}

void Spider::QuestionMark(sr::Object& obj) {
    GetWorld().Destroy(obj);
    auto* mark = obj.GetComponent<QuesMark>();
    if (!mark) return;
    switch (mark->QuesTake()) {
    case QuesMark::kFlight:
        // The flight lesson comes with the first flight, whatever gave it.
        if (GameManager* manager = Manager()) OfferLesson(kFlightLesson, manager->flyTaken);
        if (flySound) flySound->Play();
        Flying(flyTime);
        break;
    case QuesMark::kCoin:
        if (audioM) audioM->PlayThisSound(kEffectCoin);
        Tell(&HeroWatcher::CoinPicked);
        break;
    case QuesMark::kShield:
        Tell(&HeroWatcher::InventoryChanged, 1, 0);
        break;
    case QuesMark::kCoil:
        if (audioM) audioM->PlayThisSound(kEffectCoil);
        Tell(&HeroWatcher::InventoryChanged, 0, 1);
        break;
    default:
        break;
    }
}

void Spider::FinishSequence() {
    if (!AnyYes(&HeroWatcher::FinishClaimed)) return;
    Tell(&HeroWatcher::FinishReached);
    ExitSkill();
    if (aahhSound) aahhSound->Play();
    isFinish = true;
    TrailsOn(false);
    if (currentWeb) {
        const float scale = power * swingPower * sr::Time::kStep;
        if (rigid) rigid->AddImpulse({0, kFinishUp * scale, kFinishForward * scale});
        if (auto* strand = currentWeb->GetComponent<WebStrand>()) strand->DestroyWeb();
    }
    Tell(&HeroWatcher::PortalWanted, GetTransform());
    if (rigid) {
        rigid->SetUseGravity(false);
        rigid->SetKinematic(true);
    }
    portalSmalling = true;
    Tell(&HeroWatcher::ChasePaused, true);
    sr::Trace::Event(
        GetWorld(), "finish reached",
        {{"position",
          {GetTransform().Position().x, GetTransform().Position().y, GetTransform().Position().z}}});
}

} // namespace game
