#pragma once
// The labels of an EXPPLAN file without a screen: up to five labels side by
// side, each 36 characters wide, in rows of five lines and an empty one.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "design/expplan/expplan_file.h"
#include "services/report_sink.h"

namespace design::explabel {

inline constexpr int kLabelWidth = 36;
inline constexpr int kMostAcross = 5;

using LabelFields = expplan::PlotValues;

// Lines 2, 3 and 4 of a row of across labels (the frame of the first label
// is 35 characters and of each further one 37, as the stock is printed).
std::array<std::string, 3> frame_lines(int across);
// One label's part of line 1 and of line 5 (cut or padded to 36).
std::string first_line(const LabelFields& p, const std::string& experiment);
std::string fifth_line(const LabelFields& p);

// The labels of count plots, across to a row; plot(i) gives the i-th
// (0-based). The last row may hold fewer labels.
void write_labels(services::ReportSink& out, int across, const std::string& experiment, int count,
                  const std::function<LabelFields(int)>& plot);

} // namespace design::explabel
