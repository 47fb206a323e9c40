#include "run/output_commit.h"

#include "run/program.h"

namespace qor {

void OutputCommit::CommitOutput() {
  // The listing stays in the work file and the source is left untouched
  // until the commit is built.
  (void)program_;
}

}  // namespace qor
