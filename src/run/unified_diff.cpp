#include "run/unified_diff.h"

#include <algorithm>
#include <vector>

namespace qor {

namespace {

constexpr std::size_t kContext = 3;
// Past this many differences the shortest edit is not searched for: the
// changed middle is shown as one replacement, which is still a correct diff.
constexpr long long kMaxEditDistance = 4000;

// A line's text and its line end ("\r\n", "\n", "\r", or none for a last
// line without one): lines that differ only in their ends differ.
struct Line {
  std::string_view text;
  std::string_view end;
  bool operator==(const Line&) const = default;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back({text.substr(start), {}});
      break;
    }
    const std::size_t length = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
    lines.push_back({text.substr(start, end - start), text.substr(end, length)});
    start = end + length;
  }
  return lines;
}

enum class Op { Equal, Delete, Insert };
struct Edit {
  Op op;
  std::size_t old_index;  // the line of the old text (Equal, Delete)
  std::size_t new_index;  // the line of the new text (Equal, Insert)
};

// The shortest edit script between a[lo_a, hi_a) and b[lo_b, hi_b)
// (Myers' greedy algorithm, keeping each round's furthest points).
bool ShortestEdit(const std::vector<Line>& a, const std::vector<Line>& b,
                  std::size_t lo_a, std::size_t hi_a, std::size_t lo_b, std::size_t hi_b,
                  std::vector<Edit>& edits) {
  const long long n = static_cast<long long>(hi_a - lo_a);
  const long long m = static_cast<long long>(hi_b - lo_b);
  const long long max = std::min(n + m, kMaxEditDistance);
  const long long offset = max + 1;
  std::vector<long long> v(static_cast<std::size_t>(2 * max + 3), 0);
  std::vector<std::vector<long long>> trace;
  auto at = [&](long long k) -> long long& { return v[static_cast<std::size_t>(k + offset)]; };
  auto same = [&](long long x, long long y) {
    return a[lo_a + static_cast<std::size_t>(x)] == b[lo_b + static_cast<std::size_t>(y)];
  };
  long long found = -1;
  for (long long d = 0; d <= max && found < 0; ++d) {
    trace.push_back(v);
    for (long long k = -d; k <= d; k += 2) {
      long long x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
      long long y = x - k;
      while (x < n && y < m && same(x, y)) ++x, ++y;
      at(k) = x;
      if (x >= n && y >= m) {
        found = d;
        break;
      }
    }
  }
  if (found < 0) return false;
  std::vector<Edit> reversed;
  long long x = n;
  long long y = m;
  for (long long d = found; d >= 0; --d) {
    const std::vector<long long>& round = trace[static_cast<std::size_t>(d)];
    auto before = [&](long long k) { return round[static_cast<std::size_t>(k + offset)]; };
    const long long k = x - y;
    const long long prev_k = (k == -d || (k != d && before(k - 1) < before(k + 1))) ? k + 1 : k - 1;
    const long long prev_x = d == 0 ? 0 : before(prev_k);
    const long long prev_y = d == 0 ? 0 : prev_x - prev_k;
    while (x > prev_x && y > prev_y) {
      --x, --y;
      reversed.push_back({Op::Equal, lo_a + static_cast<std::size_t>(x), lo_b + static_cast<std::size_t>(y)});
    }
    if (d > 0) {
      if (x == prev_x) {
        reversed.push_back({Op::Insert, 0, lo_b + static_cast<std::size_t>(prev_y)});
      } else {
        reversed.push_back({Op::Delete, lo_a + static_cast<std::size_t>(prev_x), 0});
      }
    }
    x = prev_x;
    y = prev_y;
  }
  edits.insert(edits.end(), reversed.rbegin(), reversed.rend());
  return true;
}

std::vector<Edit> EditScript(const std::vector<Line>& a, const std::vector<Line>& b) {
  std::vector<Edit> edits;
  std::size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) {
    edits.push_back({Op::Equal, prefix, prefix});
    ++prefix;
  }
  std::size_t suffix = 0;
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::size_t hi_a = a.size() - suffix;
  const std::size_t hi_b = b.size() - suffix;
  if (!ShortestEdit(a, b, prefix, hi_a, prefix, hi_b, edits)) {
    for (std::size_t i = prefix; i < hi_a; ++i) edits.push_back({Op::Delete, i, 0});
    for (std::size_t j = prefix; j < hi_b; ++j) edits.push_back({Op::Insert, 0, j});
  }
  for (std::size_t i = 0; i < suffix; ++i) edits.push_back({Op::Equal, hi_a + i, hi_b + i});
  return edits;
}

std::string Range(std::size_t start, std::size_t length) {
  // A hunk without lines of one side names the line before it.
  std::string text = std::to_string(length == 0 ? start : start + 1);
  if (length != 1) text += "," + std::to_string(length);
  return text;
}

}  // namespace

std::string UnifiedDiff(std::string_view old_text, std::string_view new_text, const std::string& old_name,
                        const std::string& new_name) {
  const std::vector<Line> a = SplitLines(old_text);
  const std::vector<Line> b = SplitLines(new_text);
  const std::vector<Edit> edits = EditScript(a, b);
  std::string out;
  std::size_t i = 0;
  while (i < edits.size()) {
    while (i < edits.size() && edits[i].op == Op::Equal) ++i;
    if (i == edits.size()) break;
    // The hunk: from kContext lines before this change to kContext lines
    // after the last change that lies within twice that of the one before.
    std::size_t begin = i >= kContext ? i - kContext : 0;
    std::size_t end = i;
    std::size_t last_change = i;
    for (std::size_t j = i; j < edits.size(); ++j) {
      if (edits[j].op != Op::Equal) {
        last_change = j;
      } else if (j - last_change > 2 * kContext) {
        break;
      }
    }
    end = std::min(edits.size(), last_change + kContext + 1);
    std::size_t old_start = 0;
    std::size_t new_start = 0;
    std::size_t old_length = 0;
    std::size_t new_length = 0;
    // Where each side's lines begin: the first edit of the hunk that has
    // one, or the number of lines before the hunk.
    bool old_known = false;
    bool new_known = false;
    std::size_t old_before = 0;
    std::size_t new_before = 0;
    for (std::size_t j = 0; j < begin; ++j) {
      if (edits[j].op != Op::Insert) ++old_before;
      if (edits[j].op != Op::Delete) ++new_before;
    }
    std::string body;
    for (std::size_t j = begin; j < end; ++j) {
      const Edit& e = edits[j];
      if (e.op != Op::Insert) {
        if (!old_known) old_start = e.old_index, old_known = true;
        ++old_length;
      }
      if (e.op != Op::Delete) {
        if (!new_known) new_start = e.new_index, new_known = true;
        ++new_length;
      }
      const char mark = e.op == Op::Equal ? ' ' : e.op == Op::Delete ? '-' : '+';
      const Line& line = e.op == Op::Insert ? b[e.new_index] : a[e.old_index];
      body += mark;
      body += line.text;
      // A CR of the line's end is kept, as diff keeps it, so the patch
      // applies to the file as it is.
      if (line.end.starts_with('\r')) body += '\r';
      body += '\n';
      if (line.end.empty()) body += "\\ No newline at end of file\n";
    }
    if (!old_known) old_start = old_before;
    if (!new_known) new_start = new_before;
    out += "@@ -" + Range(old_start, old_length) + " +" + Range(new_start, new_length) + " @@\n" + body;
    i = end;
  }
  if (out.empty()) return out;
  return "--- " + old_name + "\n+++ " + new_name + "\n" + out;
}

}  // namespace qor
