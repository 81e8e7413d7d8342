// The sample skeleton: two bones, "Root" and "Arm".
#pragma once

#include <OGRE/OgreSkeleton.h>

#include <string>

namespace ns_zarn::samples {

// Bone 0 "Root" at the origin and bone 1 "Arm" one unit above it.
inline constexpr unsigned short ROOT_BONE = 0;
inline constexpr unsigned short ARM_BONE = 1;

// The two-bone skeleton of the sample character with two animations: "Idle"
// (2 seconds, 3 key frames: the arm sways) and "Wave" (1 second, 5 key frames:
// the arm swings from side to side).
Ogre::SkeletonPtr MakeTwoBoneSkeleton(const std::string& name);

} // namespace ns_zarn::samples
