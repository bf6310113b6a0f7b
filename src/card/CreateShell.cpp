// On its own so that the program links the one maker of its shell that start-up names.
#include "card/CardShell.h"

CardShell* CreateShell()
{
    cardShell = new CardShell;
    shell = cardShell;
    return cardShell;
}
