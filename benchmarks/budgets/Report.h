#pragma once

#include <string_view>

/// Prints figures as they come, and remembers whether each kept to its budget.
class Report {
public:
    explicit Report(std::string_view heading);

    /// A figure that has no budget.
    void Note(std::string_view what, double value, std::string_view unit, std::string_view remark = "") const;
    void AtMost(double budget, std::string_view what, double value, std::string_view unit,
                std::string_view remark = "");
    void AtLeast(double budget, std::string_view what, double value, std::string_view unit);

    bool AllKept() const { return _allKept; }

private:
    std::string_view Judge(bool kept);

    bool _allKept = true;
};
