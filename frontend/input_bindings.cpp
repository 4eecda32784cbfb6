// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/input_bindings.h"

#include <algorithm>

#include "frontend/ini_text.h"

namespace frontend {
namespace {

// Decides which keys and pad buttons work each row of kActions. The constructor translates the
// table's defaults, bind() stores an entry that replaces them for one row and source, and settle()
// then drops entries that collide and rebuilds bound_, which inputs(), actionOf() and whyNot()
// search. The vectors kept per row share the index of kActions, so a row's place in the table
// links them all. Anything that changes entries_ must call settle() afterwards, or the lookups
// answer from the old state.
struct SourceWords {
    const char* one;   // "not a key: F99"
    const char* none;  // "no key"
};

SourceWords wordsFor(InputSource source) {
    if (source == InputSource::Key) return {"not a key", "no key"};
    return {"not a pad button", "no button"};
}

std::size_t indexOf(std::string_view name) {
    // An unknown name gives kActions.size(), which callers must test for before they use the
    // index.
    std::size_t index = 0;
    while (index < kActions.size() && kActions[index].name != name) ++index;
    return index;
}

constexpr std::string_view kCtrlPrefix = "Ctrl+";

// What a refusal says, by Keys... as by the settings file.
std::string ownKey(std::string_view name) { return std::string(name) + " is the window's own key"; }
std::string boundAlready(std::string_view name, std::string_view action) {
    return std::string(name) + " is bound to " + std::string(action) + " already";
}

bool contains(const std::vector<Input>& inputs, const Input& input) {
    return std::find(inputs.begin(), inputs.end(), input) != inputs.end();
}

}  // namespace

std::vector<Command> everyCommand() {
    std::vector<Command> commands;
    for (const Action& action : kActions)
        if (action.command != Command::None) commands.push_back(action.command);
    return commands;
}

const Action* actionNamed(std::string_view name) {
    const std::size_t index = indexOf(name);
    return index == kActions.size() ? nullptr : &kActions[index];
}

const Action* actionFor(Command command) {
    const auto row = std::find_if(kActions.begin(), kActions.end(), [&](const Action& a) { return a.command == command; });
    return row == kActions.end() ? nullptr : &*row;
}

InputBindings::InputBindings(Translators translators)
    : translators_(std::move(translators)), entries_(kActions.size()), bound_(kActions.size()) {
    for (const Action& action : kActions) {
        std::array<std::vector<Input>, kSources> inputs;
        std::array<std::vector<std::string>, kSources> names;
        // The defaults are read as the settings file's entries are.
        for (const auto& [source, list] : {std::pair{InputSource::Key, action.keys}, {InputSource::PadButton, action.padButtons}}) {
            // A row that is not offered still gets its empty lists below, so that index i stays
            // the same row in defaults_ as in kActions.
            if (!offers(action)) continue;
            const auto s = static_cast<std::size_t>(source);
            for (const std::string& name : iniListItems(list)) {
                // A default the translator does not know is left out of both lists, so inputs and
                // names stay in step.
                if (const auto code = translate(source, name)) {
                    inputs[s].push_back({source, *code});
                    names[s].push_back(name);
                }
            }
        }
        defaults_.push_back(std::move(inputs));
        defaultNames_.push_back(std::move(names));
    }
    // With no entries yet nothing can be refused; this call fills bound_ from the defaults.
    settle();
}

bool InputBindings::offers(const Action& action) const {
    const auto& commands = translators_.commands;
    // A row without a command is offered everywhere, any other only where the translators list its
    // command.
    return action.command == Command::None || std::find(commands.begin(), commands.end(), action.command) != commands.end();
}

std::optional<int> InputBindings::translate(InputSource source, std::string_view name) const {
    const InputTranslator& translator = source == InputSource::Key ? translators_.key : translators_.padButton;
    // Without a translator no name of this source is known: its defaults stay empty and bind()
    // refuses every name.
    if (!translator) return std::nullopt;
    // The translator never sees the prefix of a key: for `Ctrl+X` it gets `X`, and the kCtrl bit
    // is added to its code. A pad button's name is passed on whole.
    const bool ctrl = source == InputSource::Key && name.starts_with(kCtrlPrefix);
    if (ctrl) name.remove_prefix(kCtrlPrefix.size());
    const auto code = translator(name);
    if (!code) return std::nullopt;
    return ctrl ? *code | kCtrl : *code;
}

std::string InputBindings::bind(std::string_view name, InputSource source, std::span<const std::string> names) {
    const std::size_t index = indexOf(name);
    if (index == kActions.size() || !kActions[index].rebindable || !offers(kActions[index]))
        return "no such key: " + std::string(name);
    const std::string prefix = std::string(name) + ": ";
    const SourceWords words = wordsFor(source);
    // Built aside and stored only when every name is good, so a mistake in the last name leaves
    // the earlier binding as it was.
    Entry entry;
    for (const std::string& n : names) {
        const auto code = translate(source, n);
        if (!code) return prefix + words.one + ": " + n;
        entry.inputs.push_back({source, *code});
        entry.names.push_back(n);
    }
    if (entry.inputs.empty()) return prefix + words.none;
    // The inputs of the other source stay.
    entries_[index][static_cast<std::size_t>(source)] = std::move(entry);
    // An empty answer means that the entry was stored, not that it is in force: settle() may
    // refuse it for a collision, and says so in refused_.
    settle();
    return {};
}

std::string InputBindings::whyNot(std::string_view action, InputSource source, std::string_view name) const {
    const std::size_t index = indexOf(action);
    if (index == kActions.size() || !kActions[index].rebindable || !offers(kActions[index]))
        return "no such key: " + std::string(action);
    const auto code = translate(source, name);
    if (!code) return std::string(wordsFor(source).one) + ": " + std::string(name);
    const Input input{source, *code};
    // Asks what is in force now and changes nothing. The action's own inputs are no obstacle, so
    // it may be given a key it already has.
    for (std::size_t j = 0; j < kActions.size(); ++j) {
        if (j == index || !contains(bound_[j], input)) continue;
        return kActions[j].rebindable ? boundAlready(name, kActions[j].name) : ownKey(name);
    }
    return {};
}

void InputBindings::settle() {
    // Every entry gets a new chance, as a later bind() may have cleared its collision. To swap A
    // and B between two rows, the first bind() is refused because the other row still has B by
    // default; after the second, both entries hold.
    const std::size_t keys = kActions.size();
    for (auto& sources : entries_)
        for (auto& entry : sources)
            if (entry) entry->refused = false;
    refused_.clear();
    const auto active = [&](std::size_t i, std::size_t s) { return entries_[i][s] && !entries_[i][s]->refused; };
    // Returns a reference on purpose: the last loop takes begin() and end() from two separate
    // calls, which must mean the same vector.
    const auto inputsOf = [&](std::size_t i, std::size_t s) -> const std::vector<Input>& {
        return active(i, s) ? entries_[i][s]->inputs : defaults_[i][s];
    };
    const auto refuse = [&](std::size_t i, std::size_t s, std::string why) {
        // The entry is only marked, not removed, so references to it stay good and a later
        // settle() can try it again.
        entries_[i][s]->refused = true;
        refused_.push_back({kActions[i].name, static_cast<InputSource>(s), std::string(kActions[i].name) + ": " + why});
    };
    // The keys no entry may take first: they are no other entry's to lose to.
    const auto fixed = [&](std::size_t s, const Input& input) {
        for (std::size_t j = 0; j < keys; ++j)
            if (!kActions[j].rebindable && contains(defaults_[j][s], input)) return true;
        return false;
    };
    // Runs before the search for collisions, which would refuse these entries too but name an
    // action instead of calling the key the window's own.
    for (std::size_t i = 0; i < keys; ++i) {
        for (std::size_t s = 0; s < kSources; ++s) {
            if (!active(i, s)) continue;
            const Entry& entry = *entries_[i][s];
            for (std::size_t n = 0; n < entry.inputs.size(); ++n) {
                if (!fixed(s, entry.inputs[n])) continue;
                refuse(i, s, ownKey(entry.names[n]));
                // One refusal for each entry, for its first bad name; the whole entry falls, its
                // other names included.
                break;
            }
        }
    }
    // A refusal gives back defaults, which may collide anew: one refusal at
    // a time, until none is left. Each entry is refused at most once.
    for (bool refusedOne = true; refusedOne;) {
        // Say row 1 gave up its default A for X, and row 3 took A. If X is row 4's default, the
        // first round refuses row 1, which gets A back, and the second refuses row 3. Going
        // through the rows once without starting over could miss such a collision with an earlier
        // row.
        refusedOne = false;
        for (std::size_t i = 0; i < keys && !refusedOne; ++i) {
            for (std::size_t s = 0; s < kSources && !refusedOne; ++s) {
                if (!active(i, s)) continue;
                const Entry& entry = *entries_[i][s];
                for (std::size_t n = 0; n < entry.inputs.size() && !refusedOne; ++n) {
                    for (std::size_t j = 0; j < keys && !refusedOne; ++j) {
                        if (j == i) continue;
                        const auto& theirs = inputsOf(j, s);
                        if (!contains(theirs, entry.inputs[n])) continue;
                        // An entry earlier in the table keeps it; a later one loses it when its turn comes.
                        if (active(j, s) && j > i) continue;
                        refuse(i, s, boundAlready(entry.names[n], kActions[j].name));
                        refusedOne = true;
                    }
                }
            }
        }
    }
    // Refusals were added in the order the rounds found them; sorting gives a list by source and
    // then by table row.
    std::sort(refused_.begin(), refused_.end(), [](const Refusal& a, const Refusal& b) {
        return a.source != b.source ? a.source < b.source : indexOf(a.deviceKey) < indexOf(b.deviceKey);
    });
    for (std::size_t i = 0; i < keys; ++i) {
        bound_[i].clear();
        for (std::size_t s = 0; s < kSources; ++s) bound_[i].insert(bound_[i].end(), inputsOf(i, s).begin(), inputsOf(i, s).end());
    }
}

std::vector<Input> InputBindings::inputs(std::string_view name) const {
    const std::size_t index = indexOf(name);
    return index == kActions.size() ? std::vector<Input>{} : bound_[index];
}

std::vector<std::string> InputBindings::names(std::string_view name, InputSource source) const {
    const std::size_t index = indexOf(name);
    if (index == kActions.size()) return {};
    const auto s = static_cast<std::size_t>(source);
    const auto& entry = entries_[index][s];
    // Follows the same choice as inputsOf() in settle(), so the names shown match the inputs in
    // force.
    return entry && !entry->refused ? entry->names : defaultNames_[index][s];
}

const Action* InputBindings::actionOf(Input input) const {
    for (std::size_t i = 0; i < bound_.size(); ++i)
        for (const Input& b : bound_[i])
            if (b == input) return &kActions[i];
    // Reached only when nothing is bound to the key with Ctrl, so a binding of its own comes
    // first. Otherwise Ctrl+X acts as X. With the bit cleared, the second call cannot come back
    // here.
    if (input.source == InputSource::Key && (input.code & kCtrl)) return actionOf({input.source, input.code & ~kCtrl});
    return nullptr;
}

int InputBindings::deviceKeyCode(Input input) const {
    const Action* action = actionOf(input);
    // A key that is bound to nothing still gets a code, kVkOther.
    return action ? action->code : game::kVkOther;
}

}  // namespace frontend
