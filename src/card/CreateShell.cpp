// On its own so that the program links the one maker of its shell that start-up names.
#include "card/CardShell.h"

namespace {

const GameListEntry* installedGames = nullptr;

}  // namespace

void InstallGameList(const GameListEntry* games) { installedGames = games; }

CardShell* CreateShell()
{
    cardShell = new CardShell(installedGames);
    shell = cardShell;
    return cardShell;
}
