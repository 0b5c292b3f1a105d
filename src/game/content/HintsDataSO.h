#pragma once

#include <string>
#include <vector>

class RecordVisitor;

/// Only a frame is drawn.
enum class HintType { None, Frame, Bubble };

struct HintData {
    int id = 0;
    /// A label for authors.
    std::string hintName;
    HintType hintType = HintType::None;
    bool pauseOnHintShow = false;

    void Fields(RecordVisitor& field);
};

/// The pointers shown outside the lessons, indexed by id.
struct HintsDataSO {
    std::vector<HintData> hintsData;

    void Fields(RecordVisitor& field);
};
