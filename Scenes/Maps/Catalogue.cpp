#include "Scenes/Maps/Catalogue.h"

const Catalogue& Catalogue::Get() {
    static const Catalogue whole = [] {
        Catalogue catalogue;
        AddGantries(catalogue);
        AddHills(catalogue);
        AddJumps(catalogue);
        AddOverpass(catalogue);
        AddPond(catalogue);
        AddDestructibles(catalogue);
        AddHordes(catalogue);
        AddSupplies(catalogue);
        return catalogue;
    }();
    return whole;
}
