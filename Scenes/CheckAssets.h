#pragma once

/// Reads now what otherwise only some later race would, so that a bad asset stops the start with its `AssetError`.
void CheckAssets();
