#pragma once
// INTERIM: the help keys of the main form, its commands and its help
// sequences, written out here until the front end's own tables of help keys
// are part of the program; the shipped-help tests then walk those tables and
// this file goes.
#include <string>
#include <string_view>
#include <vector>

namespace qor::testing {

// Keys built from a stem and a counter, as the sequences build them: the stem
// "qor0006" and the counter 4 give qor00064.
inline std::vector<std::string> KeyRange(std::string_view stem, int first, int last) {
  std::vector<std::string> keys;
  for (int n = first; n <= last; ++n) keys.push_back(std::string(stem) + std::to_string(n));
  return keys;
}

// Screens shown one at a time: by the captions of the form, the manual-help
// menus, the commands and the formatting run.
inline std::vector<std::string> InterimSingleScreenKeys() {
  return {
      // captions
      "qor00038", "qor00050", "qor00088", "qor00138", "qor00030", "qor00024", "qor00025", "qor00027", "qor00029",
      "qor00032", "qor00033", "qor00034", "qor00083", "qor00093", "qor00084", "qor00085", "qor00086", "qor00044",
      "qor00070", "qor00071", "qor00072", "qor00073", "qor00074", "qor00075", "qor00035", "qor00037", "qor00200",
      "vbx00251", "vbx00252", "vbx00253", "vbx00254", "vbx00255", "vbx00256", "vbx00257", "qor00134", "qor00017",
      "qor00036",
      // manual-help menus and the tutorial
      "qor00028", "qor00013", "qor00000", "qor00020", "qor00021", "qor00019", "qor00022", "qor00023", "qor00133",
      "qor00008", "qor00052",
      // the starts of sequences shown as single screens
      "qor00137", "qor00090",
      // commands
      "qor00051", "qor00139",
      // the formatting run
      "qor00002", "qor00018", "vbx00050", "vbx00000"};
}

// Pages of the fixed sequences, in the order they are shown.
inline std::vector<std::vector<std::string>> InterimFixedSequences() {
  auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> keys;
    for (auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
    return keys;
  };
  std::vector<std::string> pair56, pair61;
  for (int i = 0; i < 5; ++i) {
    pair56.insert(pair56.end(), {"qor00056", "qor00057"});
    pair61.insert(pair61.end(), {"qor00061", "qor00062"});
  }
  return {
      {"qor00009", "qor00030", "qor00024", "qor00025", "qor00027", "qor00029", "qor00030", "qor00027"},  // check boxes
      KeyRange("qor0003", 1, 5),                                                                         // display
      {"qor00084", "qor00085", "qor00086"},                                                              // monitor
      join({KeyRange("qor0004", 1, 4), KeyRange("qor0007", 0, 5)}),                                      // pagination
      {"qor00026"},                                                                                      // other options
      KeyRange("vbx0025", 0, 7),                                                                         // languages
      {"vbx00150"},                                                                                      // coding hints
      join({{"qor00080"}, KeyRange("qor0011", 0, 9)}),                                                   // Tenvik
      join({{"qor00081"}, KeyRange("qor0012", 0, 2)}),                                                   // Classic
      join({{"qor00082"}, KeyRange("qor0010", 0, 9)}),                                                   // Varnholt
      join({{"qor00063"}, KeyRange("qor0006", 4, 8)}),                                                   // colours
      KeyRange("vbx0007", 6, 9),                                                                         // constraints
      KeyRange("qor0000", 4, 7),                                                                         // command line
      {"qor00089", "qor00083", "qor00093"},                                                              // indent styles
      {"qor00013", "qor00014"},                                                                          // defaults
      {"qor00015", "qor00016"},                                                                          // inline
      {"qor00004", "qor00005", "qor00006", "qor00007", "qor00026"},                                      // DOS command line
      {"qor00130", "qor00007"},                                                                          // Batch
      {"qor00131", "qor00135"},                                                                          // About
      {"qor00076"},                                                                                      // Quit
      join({{"qor00040", "qor00053", "qor00054", "qor00055"}, pair56, {"qor00058", "qor00059", "qor00060"}, pair61}),
      {"qor00140", "qor00141"},  // narrative feature
  };
}

// Sequences that run until their first missing page (the fallback page is
// shown in its place, and the sequence stops).
struct OpenEndedSequence {
  std::string name;
  std::string stem;
  int first;
  int last;
};

inline std::vector<OpenEndedSequence> InterimOpenEndedSequences() {
  return {{"other options", "vbx000", 27, 39}, {"coding hints", "vbx00", 151, 199}};
}

}  // namespace qor::testing
