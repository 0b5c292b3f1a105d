/*
 * Passes the fields of the level's templates to a visitor, each under the name that the member has
 * in code, and builds the addresses of cloud pictures.
 */
#include "game/battle/level/LevelTemplates.h"

#include <fmt/format.h>

// A member that is not listed here stays unknown to the visitor and keeps what it had.
void BaseTemplate::Fields(RecordVisitor& field) {
    field("art", art);
    field("height", height);
    field("dustColor", dustColor);
}

void BackgroundTemplate::Fields(RecordVisitor& field) {
    field("art", art);
    field("clouds", clouds);
    field("cloudTint", cloudTint);
}

// Clouds `sky` and index 3 give `sky#cloud3`. The background asks for 0 to `CloudPictures` - 1.
std::string BackgroundTemplate::CloudAddress(int index) const {
    return fmt::format("{}#cloud{}", clouds, index);
}

void BaseSettings::Fields(RecordVisitor& field) {
    field("spawnPoint", spawnPoint);
    field("exitPoint", exitPoint);
    field("damagePoint", damagePoint);
    field("hitPointYOffset", hitPointYOffset);
    field("obstacleCenter", obstacleCenter);
    field("obstacleSize", obstacleSize);
    field("barOffset", barOffset);
    field("destroyEffectDuration", destroyEffectDuration);
    field("baseDestroyAdditionalDuration", baseDestroyAdditionalDuration);
    field("destroyParticles", destroyParticles);
}

void CloudSettings::Fields(RecordVisitor& field) {
    field("scaleEchelon", scaleEchelon);
    field("spaceBetweenEchelon", spaceBetweenEchelon);
    field("paddingTop", paddingTop);
    field("startRandomClouds", startRandomClouds);
    field("endRandomClouds", endRandomClouds);
    field("speedClouds", speedClouds);
}

void LevelTemplate::Fields(RecordVisitor& field) {
    field("roadYPosition", roadYPosition);
    field("bases", bases);
    field("clouds", clouds);
}
