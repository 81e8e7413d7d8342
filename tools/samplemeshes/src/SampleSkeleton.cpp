// The skeleton of the sample character and its two animations.
#include "SampleSkeleton.h"

#include <OGRE/OgreAnimation.h>
#include <OGRE/OgreAnimationTrack.h>
#include <OGRE/OgreBone.h>
#include <OGRE/OgreKeyFrame.h>
#include <OGRE/OgreSkeletonManager.h>

#include <vector>

namespace ns_zarn::samples {

namespace {
// Key frames of the arm turning about the z axis: (time, degrees).
void AddArmTrack(Ogre::Skeleton& skeleton, const std::string& name, float length,
                 const std::vector<std::pair<float, float>>& keys)
{
    Ogre::Animation* animation = skeleton.createAnimation(name, length);
    // The track is bound to the bone whose handle is ARM_BONE, so that bone must exist before any
    // animation is added. MakeTwoBoneSkeleton creates it first.
    Ogre::NodeAnimationTrack* track = animation->createNodeTrack(ARM_BONE, skeleton.getBone(ARM_BONE));
    // Each (time, degrees) pair becomes one key frame turning the arm about z. For example, {0.25,
    // 60} has the arm turned 60 degrees a quarter second in.
    for (const auto& key : keys)
        track->createNodeKeyFrame(key.first)->setRotation(
            Ogre::Quaternion(Ogre::Degree(key.second), Ogre::Vector3::UNIT_Z));
}
} // namespace

Ogre::SkeletonPtr MakeTwoBoneSkeleton(const std::string& name)
{
    Ogre::SkeletonPtr skeleton = Ogre::static_pointer_cast<Ogre::Skeleton>(
        Ogre::SkeletonManager::getSingleton().create(name, Ogre::RGN_DEFAULT, true));
    Ogre::Bone* root = skeleton->createBone("Root", ROOT_BONE);
    Ogre::Bone* arm = skeleton->createBone("Arm", ARM_BONE);
    // As a child of Root, the arm's position below is relative to Root, which puts it one unit
    // above Root.
    root->addChild(arm);
    arm->setPosition(0.0f, 1.0f, 0.0f);
    // The binding pose is recorded only after the arm is placed, so the one-unit offset is part of
    // the rest pose that the animations start from.
    skeleton->setBindingPose();
    // Both animations start and end at 0 degrees, so a looping animation returns to the rest pose
    // without a jump.
    AddArmTrack(*skeleton, "Idle", 2.0f, {{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 0.0f}});
    AddArmTrack(*skeleton, "Wave", 1.0f, {{0.0f, 0.0f}, {0.25f, 60.0f}, {0.5f, 0.0f}, {0.75f, -60.0f}, {1.0f, 0.0f}});
    return skeleton;
}

} // namespace ns_zarn::samples
