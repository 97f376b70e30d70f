/*
 * Counts LoadingBand constructions for the whole process; nothing resets the count.
 */
#include "images/LoadingBand.h"

namespace {

uint64_t s_bandsMade = 0;

}  // namespace

LoadingBand::LoadingBand() { ++s_bandsMade; }

uint64_t LoadingBandsMade() { return s_bandsMade; }
