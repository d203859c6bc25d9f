#include "engine/patternmatch.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

void match(benchmark::State &state, const QString &text, const QString &pattern)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PatternMatch(text, pattern));
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}

// The worst the greedy star meets: every "a" matches, the final "b" never does.
void BM_ManyStarsAgainst64KiB(benchmark::State &state)
{
    match(state, QString(64 * 1024, u'a'), QStringLiteral("*a*a*a*a*b"));
}
BENCHMARK(BM_ManyStarsAgainst64KiB)->Unit(benchmark::kMicrosecond);

// A filter on a server variable as users write them.
void BM_TypicalFilter(benchmark::State &state)
{
    match(state, QStringLiteral("q4ctf_longshot2"), QStringLiteral("q4[cd][!x]*#"));
}
BENCHMARK(BM_TypicalFilter);

void BM_TypicalMismatch(benchmark::State &state)
{
    match(state, QStringLiteral("Quake 4 Sentrel Deathmatch Server"), QStringLiteral("*ctf*"));
}
BENCHMARK(BM_TypicalMismatch);

} // namespace

BENCHMARK_MAIN();
