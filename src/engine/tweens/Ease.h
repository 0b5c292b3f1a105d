#pragma once

/// How a motion gathers and loses speed.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutQuint, InOutSine, InBack, OutBack };

/// The share of the way covered at a share `t` of the time; the two back easings leave the range 0 to 1.
float Eased(Ease ease, float t);
