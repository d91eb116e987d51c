#include "sample/simulation.h"

#include <array>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>

#include "fixedpoint/fixed_bounds.h"
#include "fixedpoint/fixed_math.h"
#include "fixedpoint/fixed_random.h"

namespace Sample {
namespace {

using namespace Brenmoor::FixedPoint;

constexpr std::int32_t Seed = 20240101;
constexpr int Frames = 600;
constexpr Fix64 FrameTime = 1 / Fix64::Sixty;
constexpr Fix64 TopSpeed = 25;
constexpr FixedBounds Arena({0, 0, 0}, {40, 30, 20});

struct Body {
  FixedVector3 position;
  FixedVector3 velocity;
  Fix64 heading;
  FixedVector2 camera;
  FixedVector2 cameraVelocity;
};

Body Spawn(FixedRandom& random) {
  Body body;
  body.position = Arena.min() + FixedVector3::Scale(Arena.size(), random.InsideUnitSphere());
  body.velocity = random.InsideUnitCircle() * TopSpeed;
  body.heading = random.Range(-180, 180);
  return body;
}

/// Turns toward the beacon, and thrusts along the heading, the harder the farther away it is.
void Steer(Body& body, FixedVector3 beacon, FixedRandom& random) {
  const FixedVector3 way = beacon - body.position;
  const Fix64 bearing = Fix64::Atan2(way.y, way.x) * FixedMath::Rad2Deg + random.Range(-22.5, 22.5);
  body.heading = FixedMath::LerpAngle(body.heading, bearing, Fix64::ZeroPointOne);

  const Fix64 radians = body.heading * FixedMath::Deg2Rad;
  const FixedVector3 direction(Fix64::Cos(radians), Fix64::Sin(radians), way.normalized().z);
  const Fix64 thrust = 8 * Fix64::Pow(1 + way.magnitude(), 0.4);
  body.velocity = FixedVector3::ClampMagnitude(body.velocity + direction * thrust * FrameTime, TopSpeed);
}

/// A body that hits a wall bounces, and loses the more speed the more sharply it is turned.
void Move(Body& body) {
  body.position += body.velocity * FrameTime;
  const FixedVector3 push = Arena.GetDistPoint({body.position, FixedVector3::one()}, /*checkY=*/true);
  if (push != FixedVector3::zero()) {
    const FixedVector3 rebound = FixedVector3::Reflect(body.velocity, push.normalized());
    body.position += push;
    body.velocity = rebound * (1 - FixedVector3::Angle(body.velocity, rebound) / 720);
  }
  body.camera = FixedVector2::SmoothDamp(body.camera, body.position, body.cameraVelocity, 0.3, TopSpeed, FrameTime);
}

}  // namespace

std::string Simulate() {
  FixedRandom random(Seed);
  std::array<Body, 32> bodies;
  for (Body& body : bodies) body = Spawn(random);

  for (int frame = 0; frame < Frames; ++frame) {
    const Fix64 time = frame * FrameTime;
    const FixedVector3 beacon(18 * Fix64::FastCos(time), 12 * Fix64::FastSin(2 * time), Fix64::Tan(time / 8));
    for (Body& body : bodies) {
      Steer(body, beacon, random);
      Move(body);
    }
  }

  std::uint64_t hash = 0;
  for (const Body& body : bodies) {
    for (const FixedVector3 vector : {body.position, body.velocity, FixedVector3(body.camera)}) {
      for (const Fix64 component : {vector.x, vector.y, vector.z}) {
        hash = (hash ^ static_cast<std::uint64_t>(component.RawValue())) * 0x9E3779B97F4A7C15;
      }
    }
  }
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::hex << std::setfill('0') << std::setw(16) << hash;
  return text.str();
}

}  // namespace Sample
