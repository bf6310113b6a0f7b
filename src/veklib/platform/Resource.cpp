#include "veklib/platform/Resource.h"

#include <cstring>

#include "veklib/platform/OSHelpers.h"

Resource::Resource(u32 type, u32 number, const void* data, size_t size, ResourceManager* manager)
    : m_type(type), m_number(number), m_manager(manager)
{
    SetData(data, size);
}

Resource::~Resource()
{
    FreeData();
    if (m_streamFile && m_streamFileOwned)
        std::fclose(m_streamFile);
}

void* Resource::GetData() { return m_data; }

void* Resource::Lock()
{
    if (!m_data) {
        Assert("data", "card\\veklib\\platform\\resource", __LINE__);
        return nullptr;
    }
    ++m_lockCount;
    return m_data;
}

void Resource::Unlock()
{
    if (m_lockCount > 0)
        --m_lockCount;
}

void Resource::SetData(const void* data, size_t size)
{
    FreeData();
    if (!data || size == 0)
        return;
    m_data = new u8[size];
    std::memcpy(m_data, data, size);
    m_dataSize = size;
}

void Resource::FreeData()
{
    delete[] m_data;
    m_data = nullptr;
    m_dataSize = 0;
}
