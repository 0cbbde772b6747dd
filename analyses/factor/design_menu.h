#pragma once
// The dialogues that produce an experiment model: the Design Menu, the
// confirmation of a catalogue design and the entry of a model of the user's
// own as K values.
#include <string>

#include "analyses/factor/experiment_model.h"
#include "ui/kit/kit.h"

namespace analyses::factor {

// ---- Design Menu keys ----
struct DesignMenuState {
    int design = 1;  // highlighted, 1..35
    int typed = 0;   // the number typed so far
};
enum class DesignMenuOutcome { stay, accept, leave };
struct DesignMenuStep {
    DesignMenuState state;
    DesignMenuOutcome outcome = DesignMenuOutcome::stay;
    bool beep = false;
};
DesignMenuStep design_menu_key(DesignMenuState state, int key);

// ---- Custom entry ----
// The places of the list being typed: filled places 0..size-1, K values
// signed (negative: error term). Place 89 is kept for the final source.
struct CustomEntry {
    int nf = 2;
    std::vector<int> places;
    int current = 0;

    int all() const { return (1 << nf) - 1; }
};
struct EntryResult {
    enum class Kind { accepted, refused, end, blank };
    Kind kind = Kind::blank;
    std::string message;       // refused: the error text
    std::size_t changed_from = 0;  // accepted: the first place changed
};
// Interprets the text typed at the current place, changing the entry when it
// is accepted (the cursor then stands after what was written).
EntryResult enter_k_text(CustomEntry& entry, const std::string& text);
// The model of a finished entry, the final error term appended when missing.
ExperimentModel custom_model(const CustomEntry& entry);

// ---- Screens ----
// 0 with the model filled (design, description, factors, named sources);
// 1 on <ESC> in the menu.
int choose_design(ui::Kit& kit, ExperimentModel& model);
int confirm_model(ui::Kit& kit, const ExperimentModel& model);
int enter_custom_model(ui::Kit& kit, ExperimentModel& model);

} // namespace analyses::factor
