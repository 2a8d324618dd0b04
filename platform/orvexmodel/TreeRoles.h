#pragma once
// Item data of the host's tree models: the roles every node carries and the node types.
#include "OrvexInt64.h"

#include <Qt>

namespace OrvexModel {

enum TreeRole {
    NodeIdRole = 1057,        // __int64: group, region, device, channel or e-map identifier
    NodeTypeRole = 1058,      // int: node type, below
    DeviceKindRole = 1059,    // int: device kind; 1 allows a picture (intercom: 0 and 2 are door stations)
    ChannelKindRole = 1060,   // int: channel kind; 1 allows a picture
    DeviceTypeRole = 1061,    // int: device type code of a device, or of a channel's device
    ChannelTypeRole = 1062,   // int: channel type code (ChannelType below)
    OnlineRole = 1063,        // bool: the device or channel is online (absent: online)
    PicturePathRole = 1064,   // QString: snapshot picture file
    PlayStateRole = 1065,     // int: 2 offline, 4 playing, 5 playing back
    ChannelCountRole = 1066,  // int: a device's channel count
    NameMaxLengthRole = 0x40000 // int: longest name the editor accepts
};

// Node types of the group and golf group models.
enum GroupNodeType { GroupNode = 1, DeviceNode = 2, ChannelNode = 3, EmapNode = 4 };
// Node types of the region model.
enum RegionNodeType { RegionNode = 1, RegionChannelNode = 2, RegionEmapNode = 3 };
// Node types of the intercom model: devices and three levels of grouping nodes.
enum IntercomNodeType { IntercomDeviceNode = 2, IntercomGroupingFirst = 256, IntercomGroupingLast = 258 };

// Device type codes that the proxies' rules name.
enum DeviceType {
    DeviceTypeUnknown = 0,
    DeviceTypeAlarmHost = 9,
    DeviceTypeSipIntercom = 20,
    DeviceTypeDoorStation = 21,
    DeviceTypeP2P = 30
};

// Channel type codes that the proxies' rules name.
enum ChannelType {
    ChannelTypeUnknown = 0,
    ChannelTypeVideo = 1,
    ChannelTypeAlarmIn = 2,
    ChannelTypeAlarmOut = 3,
    ChannelTypeFaceRegion = 5
};

// The root node of the group, golf and region models: type 1, identifier 1.
constexpr int kRootNodeType = 1;
constexpr __int64 kRootNodeId = 1;

} // namespace OrvexModel
