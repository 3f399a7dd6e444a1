#pragma once

class CanvasPanelsUIHandler;
class Node;

/// The offer comes after a failure, and also after a win that left fruit behind.
void BuildRevivePanel(Node& parent, CanvasPanelsUIHandler& panels);
void BuildGameOverPanel(Node& parent, CanvasPanelsUIHandler& panels);
