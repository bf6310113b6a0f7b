/*
 * Keeps a radio group to one checked button at most. A click goes from Toggle through the group's
 * CheckID to CheckOnly, which unchecks every button and then calls the button's Check. Check
 * itself also clears the group, for callers that reach it directly, and sets radioGuard meanwhile
 * so that a nested Check does not clear it again.
 */
#include "veklib/vekRadioButton.h"

#include "base/Assert.h"

bool radioGuard = false;

void vekRadioButton::Toggle()
{
    // The group finds the button by id, so ids must be unique within it: with a duplicate, the
    // first one added is checked.
    if (!m_bChecked && m_poGroup)
        m_poGroup->CheckID(m_iId);
}

void vekRadioButton::Check()
{
    if (!radioGuard && m_poGroup) {
        radioGuard = true;
        m_poGroup->UncheckAll();
        radioGuard = false;
    }
    vekCheckBox::Check();
}

// Call ReleaseAll beforehand if the buttons are to outlive the group.
vekRadioButtonGroup::~vekRadioButtonGroup() { DeleteAll(); }

void vekRadioButtonGroup::Hide()
{
    for (i32 i = 0; i < Size(); ++i)
        GetButton(i)->Hide();
    vekFeature::Hide();
}

void vekRadioButtonGroup::Show()
{
    vekFeature::Show();
    for (i32 i = 0; i < Size(); ++i)
        GetButton(i)->Show();
}

void vekRadioButtonGroup::AddButton(vekRadioButton* button)
{
    if (!button || m_oButtons.Contains(button))
        return;
    m_oButtons.AddToEnd(button);
    button->SetGroup(this);
    // A button that is already initialised has to change planes in full; for the other, Init is
    // still to come.
    if (button->IsInitialised())
        button->SetPlane(m_poPlane);
    else
        button->AssignPlane(m_poPlane);
}

vekRadioButton* vekRadioButtonGroup::GetButton(i32 index) const
{
    return static_cast<vekRadioButton*>(m_oButtons.At(index));
}

vekRadioButton* vekRadioButtonGroup::FindButton(i32 id) const
{
    for (i32 i = 0; i < Size(); ++i)
        if (GetButton(i)->GetId() == id)
            return GetButton(i);
    return nullptr;
}

vekRadioButton* vekRadioButtonGroup::GetCheckedButton() const
{
    const i32 index = GetCheckedIndex();
    return index >= 0 ? GetButton(index) : nullptr;
}

i32 vekRadioButtonGroup::GetCheckedIndex() const
{
    for (i32 i = 0; i < Size(); ++i)
        if (GetButton(i)->IsChecked())
            return i;
    return -1;
}

i32 vekRadioButtonGroup::GetCheckedID() const
{
    const vekRadioButton* button = GetCheckedButton();
    return button ? button->GetId() : -1;
}

void vekRadioButtonGroup::CheckOnly(vekRadioButton* button)
{
    // Tested before UncheckAll, so an unknown id or a disabled button leaves the current choice as
    // it was.
    if (!button || !button->IsEnabled())
        return;
    UncheckAll();
    button->Check();
}

void vekRadioButtonGroup::CheckIndex(i32 index)
{
    if (!(index > -1 && index < Size())) {
        Assert("index > -1 && index < Size()", "card\\veklib\\vekradiobutton", 121);
        return;
    }
    CheckOnly(GetButton(index));
}

void vekRadioButtonGroup::CheckID(i32 id) { CheckOnly(FindButton(id)); }

void vekRadioButtonGroup::UncheckAll()
{
    for (i32 i = 0; i < Size(); ++i)
        GetButton(i)->Uncheck();
}

void vekRadioButtonGroup::UncheckAllExcept(i32 id)
{
    // Does not check the button with this id; if it was unchecked, the group ends up with none
    // checked.
    for (i32 i = 0; i < Size(); ++i)
        if (GetButton(i)->IsChecked() && GetButton(i)->GetId() != id)
            GetButton(i)->Uncheck();
}

void vekRadioButtonGroup::EnableAll()
{
    for (i32 i = 0; i < Size(); ++i)
        GetButton(i)->Enable();
}

void vekRadioButtonGroup::DisableAll()
{
    for (i32 i = 0; i < Size(); ++i)
        GetButton(i)->Disable();
}

void vekRadioButtonGroup::EnableID(i32 id)
{
    if (vekRadioButton* button = FindButton(id))
        button->Enable();
}

void vekRadioButtonGroup::DisableID(i32 id)
{
    if (vekRadioButton* button = FindButton(id))
        button->Disable();
}

void vekRadioButtonGroup::DeleteAll()
{
    while (!m_oButtons.IsEmpty()) {
        vekObject* button = m_oButtons.At(0);
        m_oButtons.Remove(button);
        delete button;
    }
}
