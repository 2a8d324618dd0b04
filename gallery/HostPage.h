#pragma once
// A gallery tab that holds objects of the host's side: the sample site (device manager and tree
// models) and the alarm-host logic. The library's widgets use them until their destructors
// return, so the tab destroys every widget first and these after, as a host must.
#include <QWidget>
#include <memory>
#include <vector>

namespace Gallery {

class HostPage : public QWidget
{
    Q_OBJECT
public:
    explicit HostPage(QWidget* parent = nullptr);
    ~HostPage() override;

    // Keeps `object` (created without a parent) until every widget of the page is gone.
    template <class T>
    T* Keep(std::unique_ptr<T> object)
    {
        T* kept = object.get();
        m_vecHostObjects.push_back(std::move(object));
        return kept;
    }

private:
    std::vector<std::unique_ptr<QObject>> m_vecHostObjects;
};

} // namespace Gallery
