#pragma once
// Who this machine is, for telling a program of another machine, or of an
// earlier start of this one, from a program of this machine now:
//  - its host name, as people know it (and as lock holder files name it);
//  - its machine id (/etc/machine-id), the same from boot to boot;
//  - the id the kernel draws at every boot, shared by every container on
//    it whatever their host or process namespaces: programs with the same
//    boot id see each other's file locks;
//  - the mount namespace, which decides what a path names.
// An id that cannot be read is empty.

#include <string>

class HostIdentity {
  public:
    static const std::string& hostName(); // blanks as '_'; "unknown" when there is none
    static const std::string& machineId();
    static const std::string& bootId();
    static const std::string& mountSpace();
};
