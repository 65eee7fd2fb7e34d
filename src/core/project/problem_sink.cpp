/*
 * Keeps the innermost collecting sink per thread, with each scope restoring the one before it, and
 * reads the row number at the head of a message.
 */
#include "project/problem_sink.h"

namespace vexal {
namespace {
thread_local ProblemSink* current = nullptr;
}

CollectProblems::CollectProblems(ProblemSink& sink) : previous_(current) { current = &sink; }

CollectProblems::~CollectProblems() { current = previous_; }

ProblemSink* CollectingSink() { return current; }

int RowOfMessage(std::string_view message) {
    constexpr std::string_view head = "第 ";
    if (message.substr(0, head.size()) != head) return 0;
    int row = 0;
    size_t i = head.size();
    size_t digits = 0;
    // At most nine digits are read, so row cannot overflow an int; the digits must be followed by
    // " 行".
    for (; i < message.size() && message[i] >= '0' && message[i] <= '9' && digits < 9; ++i, ++digits)
        row = row * 10 + (message[i] - '0');
    if (digits == 0 || message.substr(i, 4) != " 行") return 0;
    return row;
}

}  // namespace vexal
