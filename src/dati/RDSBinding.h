#pragma once
// What a visual binding of a record list hears about: the list itself knows
// no controls (it is QtCore only), the binding owns the nodes' copies.
class QObject;
class TRDSColumn;
class TRDSNode;

class IRDSBinding {
public:
    virtual ~IRDSBinding() = default;
    // A node was made; otherMainNode is the template to copy instead of the
    // main one, or null.
    virtual void NodeCreated(TRDSNode* node, QObject* otherMainNode) = 0;
    virtual void NodeDestroyed(TRDSNode* node) = 0;
    virtual void ValueChanged(TRDSNode* node, int column) = 0;
    virtual void ColumnsChanged() = 0;
    // The list is going, after its nodes.
    virtual void ListDestroyed() = 0;
};
