#pragma once
// What becomes of the work file at the end of a pass: it takes the place of
// the source (which becomes the backup), becomes an include listing, or, in
// view mode, is thrown away.
namespace qor {

class Program;

class OutputCommit {
 public:
  explicit OutputCommit(Program& program) : program_(program) {}

  // Entered at the end of a pass, after the source and the work file were
  // closed.
  void CommitOutput();

 private:
  Program& program_;
};

}  // namespace qor
