/*
 * Gathers the sections and things of every family into one catalogue, built at the first call and
 * shared from then on.
 */
#include "Scenes/Maps/Catalogue.h"

// The keys are views, so the families must register names that last, such as literals.
const Catalogue& Catalogue::Get() {
    static const Catalogue whole = [] {
        Catalogue catalogue;
        AddGantries(catalogue);
        AddHills(catalogue);
        AddJumps(catalogue);
        AddOverpass(catalogue);
        AddPond(catalogue);
        AddBridges(catalogue);
        AddCollapses(catalogue);
        AddRockfalls(catalogue);
        AddCranes(catalogue);
        AddLauncher(catalogue);
        AddPools(catalogue);
        AddTraps(catalogue);
        AddDestructibles(catalogue);
        AddHordes(catalogue);
        AddSupplies(catalogue);
        return catalogue;
    }();
    return whole;
}
