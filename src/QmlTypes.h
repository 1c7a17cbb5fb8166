#pragma once

// Makes the native types known to QML as module "Vellorin" 1.0.
void registerQmlTypes();
